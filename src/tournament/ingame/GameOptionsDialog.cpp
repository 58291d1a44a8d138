/*
 * Runs the exit menu: Fill binds the player and the game, and the buttons then either load the
 * menu scene or start the game again through the callback given to Show. Starting again first
 * checks that the player can pay.
 */
#include "tournament/ingame/GameOptionsDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/ToastMessageManager.h"
#include "app/scenes/SceneLoader.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "tournament/model/Tournament.h"

void GameOptionsDialog::OnCreated() {
  Dialog::OnCreated();
  backToMenuButton->Clicked.Subscribe(this, &GameOptionsDialog::BackClicked);
  playAgainButton->Clicked.Subscribe(this, &GameOptionsDialog::PlayAgainClicked);
}

void GameOptionsDialog::Fill(User& player, const IGamePtr& played) {
  // Keeps the address only, so the player must outlive the dialog.
  user = &player;
  game = played;
  tournament = game->GetTournament();
  priceButton->Initialize(tournament->HasFreeEntrance() ? nullptr : game->PlayCost(), player, game,
                          ResourceType::unlimitedTicket);
}

void GameOptionsDialog::OnShow() {
  animator->SetBool("show", true);
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeExitDialogOnShow();
}

void GameOptionsDialog::OnClose() {
  animator->SetBool("show", false);
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeExitDialogOnClose();
}

void GameOptionsDialog::BackClicked() {
  if (game->Type() == GameType::diceGrid) {
    AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "BackButton", "MainMenu"});
  } else {
    AnalyticManager::DesignEvent({"GamePlay", "MenuButton", "MainMenu"});
  }
  Shared<SceneLoader>().LoadMenuScene(tournament, true);
}

void GameOptionsDialog::PlayAgainClicked() {
  // A free entrance skips the check of the player's means. Otherwise a player who cannot pay gets
  // the shop and a message, and the game stays as it is.
  if (!tournament->HasFreeEntrance() && !tournament->CanPlay(*user)) {
    DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
    ToastMessageManager::Show("به اندازه کافی تاس ندارید!");
  } else {
    playAgain();
    // Does nothing here; it lets a derived menu react once the restart was asked for.
    OnRestarted();
  }
}
