/*
 * Fills the top bar and opens the shop or the exit menu from its buttons. Initialize has to run
 * before the exit button is used, because OnClickedExit dereferences the stored user.
 */
#include "normalgame/play/NormalGameNavbar.h"

#include "app/analytics/AnalyticManager.h"
#include "app/games/GamePlayData.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/scenes/SceneLoader.h"
#include "normalgame/dialogs/GameOptionsDialogWithCheckpoints.h"
#include "normalgame/model/NormalGame.h"
#include "tournament/model/Tournament.h"

void NormalGameNavbar::OnCreated() {
  addGemButton->Clicked.Subscribe(this, &NormalGameNavbar::OnClickedShop);
  exitButton->Clicked.Subscribe(this, &NormalGameNavbar::OnClickedExit);
}

void NormalGameNavbar::Initialize(User& player) {
  user = &player;
  gems->Initialize(ResourceType::gem, player);
  title = TutorialSwitch::Enabled() ? "آموزش" : GamePlayData::GetNormalGame()->GetTournament()->name;
}

void NormalGameNavbar::OnClickedShop() {
  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
}

void NormalGameNavbar::OnClickedExit() {
  const NormalGamePtr game = GamePlayData::GetNormalGame();
  // Captures the game rather than this, so it does not depend on the navbar when it is called
  // later.
  auto again = [game] {
    AnalyticManager::DesignEvent({"GamePlay", "MenuButton", "Rematch"});
    Shared<SceneLoader>().LoadGameScene(game, true);
  };
  // The list is empty until a checkpoint is reached and has three slots from then on, so emptiness
  // alone picks the menu.
  if (Shared<CheckPointEventHandler>().checkPoints.empty()) {
    GameOptionsDialog::Show(*user, game, std::move(again));
  } else {
    GameOptionsDialogWithCheckpoints::Show(*user, game, std::move(again));
  }
}
