/*
 * Settles the two requests of the shop. A purchase is judged before anything changes, and only a
 * successful one marks its token as spent, grants the goods and raises `Sold`. The free gift
 * instead goes by a due time kept with the player, which each collection moves on.
 */
#include "standin/extensions/shop/ShopExtension.h"

namespace standin {

ShopExtension::ShopExtension(StandIn& standIn) : Extension(standIn, "Shop") {
  On("Verify", &ShopExtension::Redeem);
  On("CollectFreeItem", &ShopExtension::CollectFreeItem);
}

void ShopExtension::Redeem(Request& request) {
  const QString token = request.params.GetUtfString("token");
  const int itemId = request.params.GetInt("shop_item_id");
  const auto item = catalogue.FindRow("shop_item_array", itemId);
  const QString result = Judge(item, token);
  request.reply.PutUtfString("result", result).PutUtfString("token", token).PutInt("shop_item_id", itemId);
  // A refused purchase still gets its full reply, but changes nothing.
  if (result != success) return;

  // Once the token is recorded, Judge answers "Already_Consumed" to the same token. Success also
  // means that `item` holds a row, so it can be read below.
  SharedState().PutNull(token);
  request.player.Grant(item->GetInt("earn_id"));
  Sold.Raise(request.player, itemId);
}

QString ShopExtension::Judge(const std::optional<SFSObject>& item, const QString& token) const {
  // The test store's tokens name their product.
  if (refusesTokens || !item || !token.startsWith("test:" + item->GetUtfString("sku") + ':'))
    return "Invalid_Token";
  return SharedState().ContainsKey(token) ? "Already_Consumed" : success;
}

void ShopExtension::CollectFreeItem(Request& request) {
  Player& player = request.player;
  RefuseUnless(player.Setting("Shop", "freeItem").value_or(0) <= Now(), "the free gift is not due");
  // An interval of 2592000 becomes 2,592,000,000, more than a 32-bit int holds, hence the 64-bit
  // conversion before the product.
  const qint64 next = Now() + catalogue.Setting("Shop", "freeItemInterval").toLongLong() * 1000;
  player.Grant(catalogue.Setting("Shop", "freeItemEarnId").toInt());
  request.reply.PutSFSObject("freeItemSetting", player.SetSetting("Shop", "freeItem", next));
}

}  // namespace standin
