#include "normalgame/tutorial/OneTimeOverlay.h"

#include "app/games/GamePlayData.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Tweens.h"

void OneTimeOverlay::ArmOnce(const QString& key, bool relevant) {
  if (!relevant || TutorialSwitch::Enabled() || LocalData::Map().ContainsKey(key)) return setVisible(false);
  dialogWindow->setScale(0);
  closeButton->Clicked.Subscribe(this, &OneTimeOverlay::Hide);
  tournamentStartPage->Closed.SubscribeOnce(this, &OneTimeOverlay::Show);
  LocalData::Map().PutInt(key, 1);
  LocalData::Save();
}

void OneTimeOverlay::Show() {
  // One tip at a time: two host bubbles would talk over each other.
  if (showing && showing->isVisible()) {
    waiting.emplace_back(this);
    return;
  }
  showing = this;
  for (QQuickItem* item : objectsToActive) item->setVisible(true);
  animator->SetTrigger("Focused");
  Tweens::Scale(this, dialogWindow, 1, showDialogDuration).Delay(showDialogDelay).Ease(QEasingCurve::OutBack);
}

void OneTimeOverlay::Hide() {
  setVisible(false);
  if (showing != this) return;
  showing = nullptr;
  std::erase_if(waiting, [](const QPointer<OneTimeOverlay>& tip) { return tip.isNull(); });
  if (waiting.empty()) return;
  const QPointer<OneTimeOverlay> next = waiting.front();
  waiting.erase(waiting.begin());
  next->Show();
}

void MultiplierNormalGameTutorial::OnStarted() {
  ArmOnce("multiplier_tutorial_show", GamePlayData::GetNormalGame()->HasMultiplier());
}
