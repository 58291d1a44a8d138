/*
 * Keeps a list of held offers in each player's state. Finished games are counted as they happen,
 * but campaigns are started and expired offers dropped when the client asks for its offers. A
 * sale, paid or free, is announced through the shop's Sold event, and the subscription made in
 * Start then removes the offers that sell the item.
 */
#include "standin/extensions/shop/OfferExtension.h"

#include "standin/StandIn.h"
#include "standin/extensions/shop/ShopExtension.h"

namespace standin {

OfferExtension::OfferExtension(StandIn& standIn) : Extension(standIn, "Offer") {
  On("GetUserOffers", &OfferExtension::GetUserOffers);
  On("Verify", &OfferExtension::Verify);
  On("RemoveOfferGroup", [this](Request& request) {
    const int id = request.params.GetInt("user_offer_id");
    // The id is the serial from Give, so this drops a single offer or a whole group alike; an
    // unknown id changes nothing.
    Remove(request.player, [id](const SFSObject& held) { return held.GetInt("id") == id; });
    request.wantsReply = false;
  });
}

void OfferExtension::Start() {
  standIn.games.Finished.Subscribe(this, [this](FinishedGame& game) {
    SFSObject& state = State(game.player);
    state.PutInt("games", state.GetInt("games") + 1);
  });
  standIn.Get<ShopExtension>().Sold.Subscribe(this, [this](Player& player, int itemId) {
    // One sale removes all held offers that contain the item, not just the one it was bought from.
    Remove(player, [&](const SFSObject& held) { return Sells(held, itemId); });
  });
}

void OfferExtension::Give(Player& player, const QString& key, int id) {
  // The serial is shared by all players, so no two held offers have the same id.
  const int serial = SharedState().GetInt("serial") + 1;
  SharedState().PutInt("serial", serial);
  const SFSObject userOffer = SFSObject().PutInt("id", serial).PutInt(key, id).PutLong("created", Now());
  State(player).PutSFSArray("held", State(player).GetSFSArray("held").AddSFSObject(userOffer));
}

void OfferExtension::GetUserOffers(Request& request) {
  // Campaigns come first, so an offer that has just become due is already in this reply.
  StartCampaigns(request.player);
  Remove(request.player, [this](const SFSObject& held) { return HasExpired(held); });
  request.reply.PutSFSArray("offers", SFSArray::FromObjects(Held(request.player)));
}

void OfferExtension::StartCampaigns(Player& player) {
  for (const SFSObject& campaign : catalogue.Rows("offer_campaigns")) {
    const QString mark = QString("campaign_%1").arg(campaign.GetInt("id"));
    // The mark outlives the offer, so a campaign is not handed out again after its offer was sold,
    // removed or expired. Only the key's presence counts, which is why its value can be null.
    if (State(player).ContainsKey(mark) || State(player).GetInt("games") < campaign.GetInt("games")) continue;
    State(player).PutNull(mark);
    const QString key = campaign.ContainsKey("offer_id") ? "offer_id" : "offer_group_id";
    Give(player, key, campaign.GetInt(key));
  }
}

void OfferExtension::Verify(Request& request) {
  auto& shop = standIn.Get<ShopExtension>();
  const QString token = request.params.GetUtfString("token");
  // What has been paid for is given even if the offer has run out meanwhile.
  if (token != "free_offer") return shop.Redeem(request);

  const int itemId = request.params.GetInt("shop_item_id");
  const SFSObject item = catalogue.Row("shop_item_array", itemId);
  // A free claim needs an item without a price and a held offer with the given id that sells this
  // very item. A claim that fails is answered with a result, not refused.
  const bool isDue =
      item.GetInt("price") <= 0 && std::ranges::any_of(Held(request.player), [&](const SFSObject& held) {
        return held.GetInt("id") == request.params.GetInt("user_offer_id") && Sells(held, itemId);
      });
  request.reply.PutUtfString("token", token)
      .PutUtfString("result", isDue ? ShopExtension::success : "Invalid_Token");
  if (!isDue) return;
  request.player.Grant(item.GetInt("earn_id"));
  // Raising Sold takes the offer off the list, so the same claim fails the second time.
  shop.Sold.Raise(request.player, itemId);
}

std::vector<SFSObject> OfferExtension::Held(Player& player) const {
  return State(player).GetSFSArray("held").Objects();
}

void OfferExtension::Remove(Player& player, const std::function<bool(const SFSObject&)>& matches) {
  auto held = Held(player);
  std::erase_if(held, matches);
  State(player).PutSFSArray("held", SFSArray::FromObjects(held));
}

// The item leads to its offer, which must be the held one or belong to the held group. If item 7
// is in offer 3, a group of offers 2 and 3 sells it and a held offer 2 does not. An item in no
// offer is never sold.
bool OfferExtension::Sells(const SFSObject& userOffer, int shopItemId) const {
  const auto link = catalogue.FindRow("offer_items", shopItemId, "shop_item_id");
  if (!link) return false;
  const auto group = catalogue.FindRow("offer_groups", userOffer.GetInt("offer_group_id"));
  const auto offerIds =
      group ? group->GetSFSArray("offer_ids").Ints() : std::vector{userOffer.GetInt("offer_id")};
  return std::ranges::count(offerIds, link->GetInt("offer_id")) > 0;
}

bool OfferExtension::HasExpired(const SFSObject& userOffer) const {
  const auto offer = catalogue.FindRow("offers", userOffer.GetInt("offer_id"));
  // An offer made at 1,000 that lasts 500 is still held at 1,500 and gone at 1,501. What has no
  // row in "offers" does not expire.
  return offer && userOffer.GetLong("created") + offer->GetLong("duration") < Now();
}

}  // namespace standin
