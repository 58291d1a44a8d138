/*
 * Connects the top bar's buttons to the shop, the options dialog and the tutorial, and shows the
 * gem balance and the game's name. GamePlayData must already hold the dice-grid game when the bar
 * starts, as its name is read without a check.
 */
#include "dicegrid/panels/GridGameNavBar.h"

#include "app/analytics/AnalyticManager.h"
#include "app/scenes/SceneLoader.h"
#include "dicegrid/play/DiceGridGamePlayManager.h"
#include "tournament/ingame/GameOptionsDialog.h"
#include "tournament/model/Tournament.h"

void GridGameNavBar::OnStarted() {
  addGemButton->Clicked.Subscribe(this, &GridGameNavBar::OnClickedShop);
  exitButton->Clicked.Subscribe(this, &GridGameNavBar::OnClickedExit);
  tutorialButton->Clicked.Subscribe(this, &GridGameNavBar::OnClickedTutorial);
  gems->Initialize(ResourceType::gem, Shared<User>());
  title = GamePlayData::GetDiceGridGame()->name;
}

void GridGameNavBar::OnClickedShop() {
  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
}

void GridGameNavBar::OnClickedExit() {
  const DiceGridGamePtr game = GamePlayData::GetDiceGridGame();
  // Captures the pointer by value, so the game stays alive and the same until the callback runs,
  // after this method may have returned.
  GameOptionsDialog::Show(Shared<User>(), game, [game] {
    AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "BackButton", "Restart"});
    AnalyticManager::ResourceEvent(game->GetTournament()->PlayCost(), "DiceGrid", "Entrance");
    Shared<SceneLoader>().LoadDeckGridScene(game, true);
  });
}

void GridGameNavBar::OnClickedTutorial() {
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "GameInfo"});
  // The dialog gets its tutorial key before it is shown.
  diceGridTutorial->Initialize(DiceGridGamePlayManager::DICE_GRID_TUTORIAL_KEY);
  DialogManager::Instance().ShowDialog(diceGridTutorial.get(), DialogShowOption::OnTop);
}
