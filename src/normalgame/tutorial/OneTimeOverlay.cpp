#include "normalgame/tutorial/OneTimeOverlay.h"

#include "app/games/GamePlayData.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Tweens.h"

void OneTimeOverlay::ArmOnce(const QString& key, bool relevant) {
  if (!relevant || TutorialSwitch::Enabled() || LocalData::Map().ContainsKey(key)) return setVisible(false);
  dialogWindow->setScale(0);
  closeButton->Clicked.Subscribe(this, [this] { setVisible(false); });
  tournamentStartPage->Closed.SubscribeOnce(this, &OneTimeOverlay::Show);
  LocalData::Map().PutInt(key, 1);
  LocalData::Save();
}

void OneTimeOverlay::Show() {
  for (QQuickItem* item : objectsToActive) item->setVisible(true);
  animator->SetTrigger("Focused");
  Tweens::Scale(this, dialogWindow, 1, showDialogDuration).Delay(showDialogDelay).Ease(QEasingCurve::OutBack);
}

void MultiplierNormalGameTutorial::OnStarted() {
  ArmOnce("multiplier_tutorial_show", GamePlayData::GetNormalGame()->HasMultiplier());
}
