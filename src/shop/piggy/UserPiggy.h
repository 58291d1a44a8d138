#pragma once

#include "app/shop/ShopItemData.h"
#include "foundation/channels/DataAssetValue.h"
#include "foundation/time/CountDownTimer.h"
#include "platform/runtime/PlayerState.h"

// The rules of one kind of piggy bank.
struct Piggy {
  static Piggy New(const SFSObject& data);

  // None when the catalogue lacks it.
  ShopItemDataPtr GetShopItem() const;

  int id = 0;
  QString name;
  QString assetId;
  int unlockLevel = 0;
  Millis activeDuration{};
  Millis restDuration{};
  int baseDiceCount = 0;
  int maxDiceCount = 0;
  int minDiceToBuy = 0;
  int discountValue = 0;
  int shopItemId = 0;
};

// The piggy bank that the player is filling.
struct UserPiggy {
  explicit UserPiggy(const SFSObject& data);

  Moment FinishedTime() const { return created + piggy.activeDuration; }
  bool IsFinished() const;
  bool IsFull() const { return diceCount >= piggy.maxDiceCount; }
  bool IsFinishedAndFull() const { return !bought && IsFull() && IsFinished(); }
  bool CanBuy() const { return diceCount >= piggy.minDiceToBuy; }
  // A count as a part of the capacity, from 0 to 1.
  double Share(int count) const;
  void Buy() { bought = true; }
  // The piggy's shop item, with the dice inside as its goods.
  ShopItemDataPtr GetModifiedShopItem() const;

  int id = 0;
  int userId = 0;
  int piggyId = 0;
  int diceCount = 0;
  Moment created;
  Piggy piggy;
  bool bought = false;
  CountDownTimer activeTimer;
};

using UserPiggyPtr = std::shared_ptr<UserPiggy>;

// Below the server's level for it, the player sees no piggy bank at all.
bool IsPiggyUnlocked();

// None until the server has sent one.
struct UserPiggyData : PlayersOwn<DataAssetValue<UserPiggyPtr>> {};
