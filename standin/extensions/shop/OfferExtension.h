#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Hands out each of the catalogue's campaigns once, when a player has finished enough games.
class OfferExtension : public Extension {
 public:
  explicit OfferExtension(StandIn& standIn);

  void Start() override;
  // `key` is "offer_id" or "offer_group_id".
  void Give(Player& player, const QString& key, int id);

 private:
  void GetUserOffers(Request& request);
  void Verify(Request& request);
  void StartCampaigns(Player& player);

  std::vector<SFSObject> Held(Player& player) const;
  void Remove(Player& player, const std::function<bool(const SFSObject&)>& matches);
  bool Sells(const SFSObject& userOffer, int shopItemId) const;
  bool HasExpired(const SFSObject& userOffer) const;
};

}  // namespace standin
