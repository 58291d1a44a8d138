#pragma once

#include "Journey.h"
#include "app/config/BuildSetting.h"
#include "app/player/User.h"
#include "platform/billing/TestStore.h"

// For journeys in which the player pays.
class ShopFixture : public Journey {
 protected:
  ShopFixture() { player.SetBalance("gem", 0); }

  void Pay() { Tap("testStore/pay"); }

  void CollectRewards() {
    Wait("RewardDialog");
    for (; Shows("RewardDialog"); Run(2)) Tap("RewardDialog/collect");
  }

  // On the server and in the app.
  void ExpectGems(int gems) {
    Run(1);
    EXPECT_EQ(player.Balance("gem"), gems);
    EXPECT_EQ(Shared<User>().Item(ResourceType::gem), gems);
  }

  size_t Verifications(const QString& extension) {
    return standIn.server.Received(extension, "Verify").size();
  }
};
