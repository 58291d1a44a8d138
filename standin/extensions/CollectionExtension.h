#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Skin cards: turns unknown ones over, and trades wild cards and the currency that duplicates pay.
class CollectionExtension : public Extension {
 public:
  explicit CollectionExtension(StandIn& standIn);

 private:
  void FlipCards(Request& request);
  void ConsumeWildCard(Request& request);
  void ConsumeCurrency(Request& request);

  SFSObject DrawCard(Player& player, const SFSObject& collection);
  // Without the default set and the special ones, which are prizes.
  std::vector<SFSObject> OrdinarySets(const SFSObject& collection) const;
};

}  // namespace standin
