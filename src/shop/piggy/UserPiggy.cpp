/*
 * Builds piggy banks from server data and answers the questions that depend on the clock, the
 * catalogue or the player's level. A UserPiggy holds its own copy of its Piggy rules, while the
 * shop item is looked up by id at each call and so follows the catalogue.
 */
#include "shop/piggy/UserPiggy.h"

#include "app/player/User.h"
#include "app/settings/Settings.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Errors.h"
#include "shop/purchases/IAPManager.h"

Piggy Piggy::New(const SFSObject& data) {
  return {.id = data.GetInt("id"),
          .name = data.GetUtfString("name"),
          .assetId = data.GetUtfString("asset_id"),
          .unlockLevel = data.GetInt("unlock_level"),
          .activeDuration = SpanFromMillis(data.GetLong("active_duration")),
          .restDuration = SpanFromMillis(data.GetLong("rest_duration")),
          .baseDiceCount = data.GetInt("base_dice_count"),
          .maxDiceCount = data.GetInt("max_dice_count"),
          .minDiceToBuy = data.GetInt("min_dice_to_buy"),
          .discountValue = data.GetInt("discount_value"),
          .shopItemId = data.GetInt("shop_item_id")};
}

ShopItemDataPtr Piggy::GetShopItem() const { return Shared<IAPManager>().FindItem(shopItemId); }

UserPiggy::UserPiggy(const SFSObject& data)
    : id(data.GetInt("id")),
      userId(data.GetInt("user_id")),
      piggyId(data.GetInt("piggy_id")),
      diceCount(data.GetInt("dice_count")),
      created(FromUnixMillis(data.GetLong("created"))),
      piggy(Piggy::New(data.GetSFSObject("piggy"))) {}

// The comparison is strict: at the very moment of FinishedTime the piggy is not finished yet.
bool UserPiggy::IsFinished() const { return FinishedTime() < NetworkTime::Now(); }

double UserPiggy::Share(int count) const {
  // The max avoids a division by zero and the cast keeps the fraction. With a capacity of 120, a
  // count of 30 gives 0.25 and 150 is cut to 1.
  return std::clamp(static_cast<double>(count) / std::max(piggy.maxDiceCount, 1), 0.0, 1.0);
}

ShopItemDataPtr UserPiggy::GetModifiedShopItem() const {
  // This pointer keeps the item alive while the reference below is in use.
  const ShopItemDataPtr listed = piggy.GetShopItem();
  const ShopItemData& item = Require(listed, "the piggy's shop item");
  const std::vector<ResourceListItem> goods{ResourceListItem::New(ResourceType::gem, diceCount)};
  // A new item is built, so the catalogue's shared one keeps its own goods.
  return std::make_shared<ShopItemData>(item.id, item.name, item.sku, item.price, item.discount,
                                        item.priority, item.assetId, item.shopId, ResourceList::New(goods));
}

// A player exactly at the level passes. The limit comes from the settings, not from
// Piggy::unlockLevel.
bool IsPiggyUnlocked() {
  return Shared<User>().profile->level->id >= Shared<Settings>().GetInt("PiggyMinLevel", "Piggy", 5);
}
