#pragma once

#include "platform/runtime/Event.h"
#include "standin/core/Extension.h"

namespace standin {

// The free gift, and the till through which every store token passes once.
class ShopExtension : public Extension {
 public:
  static constexpr auto success = "Success";

  explicit ShopExtension(StandIn& standIn);

  // Grants the request's item for its token, and puts the result into the reply.
  void Redeem(Request& request);

  // With the shop item's id. An unfinished offer or piggy also comes through "Shop", so they listen here.
  Event<Player&, int> Sold;
  // For tests: the store disowns every token.
  bool refusesTokens = false;

 private:
  QString Judge(const std::optional<SFSObject>& item, const QString& token) const;
  void CollectFreeItem(Request& request);
};

}  // namespace standin
