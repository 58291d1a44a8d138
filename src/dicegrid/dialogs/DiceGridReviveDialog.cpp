/*
 * Offers one revive at its price and acts on the player's choice. Initialize has to come before
 * the revive button is used, because the handler looks the price up in the stored game. After a
 * paid request the dialog stays open behind the wait indicator until ReviveReceive arrives,
 * whereas giving up closes it at once.
 */
#include "dicegrid/dialogs/DiceGridReviveDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/ToastMessageManager.h"
#include "tournament/model/Tournament.h"

void DiceGridReviveDialog::OnCreated() {
  Dialog::OnCreated();
  reviveButton->Clicked.Subscribe(this, &DiceGridReviveDialog::OnReviveClicked);
  exitButton->Clicked.Subscribe(this, &DiceGridReviveDialog::OnGiveUpClicked);
}

void DiceGridReviveDialog::Initialize(const DiceGridGamePtr& game, int index) {
  diceGridGame = game;
  reviveIndex = index;
  // Counts the revives left, this one included: with three prices and index 1 it says 2.
  messageText->text = QString("نگران نباش!\n%1 دفعه دیگه میتونی تاس بدی تا به بازی کردن ادامه بدی!")
                          .arg(std::ssize(game->reviveIds) - index);
  priceButton->Initialize(game->reviveIds.at(index), user, game);
}

void DiceGridReviveDialog::OnShow() {
  animator->SetBool("show", true);
  // Listens only from show to close, so a hidden dialog does not react to a revive.
  diceGridHandler.ReviveReceive.Resubscribe(this, &DiceGridReviveDialog::OnReviveReceive);
}

void DiceGridReviveDialog::OnClose() {
  animator->SetBool("show", false);
  diceGridHandler.ReviveReceive.Unsubscribe(this);
}

void DiceGridReviveDialog::OnReviveClicked() {
  const ResourceListPtr& price = diceGridGame->reviveIds.at(reviveIndex);
  if (user.Afford(price)) {
    AnalyticManager::ResourceEvent(price, "DiceGrid", "Revive");
    diceGridHandler.Revive();
    waitIndicator->Show("منتظر بمانید.");
  } else {
    // This dialog stays open under the shop, so the player can try again after buying.
    DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
    ToastMessageManager::Show("به اندازه کافی تاس ندارید!");
  }
}

void DiceGridReviveDialog::OnReviveReceive() {
  // The index counts from zero but is reported from one: index 0 becomes Revive_1.
  AnalyticManager::DesignEvent({"DiceGrid", "ReviveDialogue",
                                QString::number(diceGridGame->GetTournament()->id), "ReviveTurn",
                                QString("Revive_%1").arg(reviveIndex + 1)});
  waitIndicator->Hide();
  Close();
}

void DiceGridReviveDialog::OnGiveUpClicked() {
  diceGridHandler.GiveUp();
  AnalyticManager::DesignEvent({"DiceGrid", "ReviveDialogue", "QuitButton"});
  Close();
}
