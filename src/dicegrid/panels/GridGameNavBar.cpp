#include "dicegrid/panels/GridGameNavBar.h"

#include "app/analytics/AnalyticManager.h"
#include "dicegrid/play/DiceGridGamePlayManager.h"
#include "normalgame/dialogs/GameOptionsDialog.h"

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
  GameOptionsDialog::Show(Shared<User>(), GamePlayData::GetDiceGridGame());
}

void GridGameNavBar::OnClickedTutorial() {
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "GameInfo"});
  diceGridTutorial->Initialize(DiceGridGamePlayManager::DICE_GRID_TUTORIAL_KEY);
  DialogManager::Instance().ShowDialog(diceGridTutorial.get(), DialogShowOption::OnTop);
}
