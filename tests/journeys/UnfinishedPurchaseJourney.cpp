/*
 * Breaks off a gem purchase in three ways and checks that the menu then offers to finish it and
 * grants its 100 gems only once. Each test calls BeginPurchase, interrupts the purchase, gets back
 * to the menu and ends in CompleteAtTheMenu, which expects to start there with no gems.
 */
#include "ShopFixture.h"
#include "app/dialogs/DialogManager.h"

class UnfinishedPurchaseJourney : public ShopFixture {
 protected:
  void BeginPurchase() {
    StartAtMenu();
    DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
    Tap("ShopDialog/gem_pack_1/buy");
    Wait("testStore");
  }

  void CompleteAtTheMenu() {
    Expect("MessageDialog/title", "خرید ناتمام");
    EXPECT_EQ(player.Balance("gem"), 0);
    Answer("بله");
    ExpectGems(100);

    // A second start must neither ask again nor grant again: the balance stays at 100, not 200.
    Restart();
    WaitForScene(SceneName::Menu);
    Run(2);
    EXPECT_FALSE(Shows("MessageDialog"));
    ExpectGems(100);
  }
};

TEST_F(UnfinishedPurchaseJourney, TheAppIsKilled) {
  BeginPurchase();
  // Nothing that the dying app sends gets through.
  standIn.server.CutLink();
  Shared<TestStore>().Answer(true);
  Kill();
  Launch();
  CompleteAtTheMenu();
}

TEST_F(UnfinishedPurchaseJourney, TheLinkIsCut) {
  BeginPurchase();
  standIn.server.CutLink();
  Pay();
  Answer("تلاش دوباره");
  Gone("Menu");
  WaitForScene(SceneName::Menu);
  CompleteAtTheMenu();
}

TEST_F(UnfinishedPurchaseJourney, TheSellingDialogHasClosed) {
  BeginPurchase();
  DialogManager::Instance().GetOpenedDialog("ShopDialog")->Close();
  Run(1);
  Pay();
  CollectRewards();
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  CompleteAtTheMenu();
  // The player saw the reward when the store took the money.
  EXPECT_FALSE(Shows("RewardDialog"));
  EXPECT_EQ(analytics.filter("revenue").size(), 1);
}
