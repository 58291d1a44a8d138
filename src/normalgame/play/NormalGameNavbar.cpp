#include "normalgame/play/NormalGameNavbar.h"

#include "app/games/GamePlayData.h"
#include "app/localdata/TutorialSwitch.h"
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
  if (Shared<CheckPointEventHandler>().checkPoints.empty()) {
    GameOptionsDialog::Show(*user, GamePlayData::GetNormalGame());
  } else {
    GameOptionsDialogWithCheckpoints::Show(*user, GamePlayData::GetNormalGame());
  }
}
