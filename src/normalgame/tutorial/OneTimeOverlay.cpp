/*
 * Shows each tip at most once and never two together. ArmOnce either hides the overlay or lets the
 * closing start page call Show, which takes the screen or joins the shared queue. Hide frees the
 * screen and shows the next tip that still exists.
 */
#include "normalgame/tutorial/OneTimeOverlay.h"

#include <QPointer>
#include <vector>

#include "app/games/GamePlayData.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Tweens.h"

namespace {

// One tip at a time: two host bubbles would talk over each other.
struct TipQueue {
  QPointer<OneTimeOverlay> showing;
  std::vector<QPointer<OneTimeOverlay>> waiting;
};

}  // namespace

void OneTimeOverlay::ArmOnce(const QString& key, bool relevant) {
  if (!relevant || TutorialSwitch::Enabled() || LocalData::Map().ContainsKey(key)) return setVisible(false);
  dialogWindow->setScale(0);
  closeButton->Clicked.Subscribe(this, &OneTimeOverlay::Hide);
  tournamentStartPage->Closed.SubscribeOnce(this, &OneTimeOverlay::Show);
  // Only kept here; Show writes it to the local data when the tip really appears.
  seenKey = key;
}

void OneTimeOverlay::Show() {
  auto& [showing, waiting] = Shared<TipQueue>();
  // The QPointer turns null when its overlay is destroyed, so a tip that went away with its screen
  // does not block the others.
  if (showing && showing->isVisible()) {
    waiting.emplace_back(this);
    return;
  }
  showing = this;
  // Not before: a tip still waiting its turn may go with the app, unseen.
  LocalData::Map().PutInt(seenKey, 1);
  LocalData::Save();
  for (QQuickItem* item : objectsToActive) item->setVisible(true);
  animator->SetTrigger("Focused");
  Tweens::Scale(this, dialogWindow, 1, showDialogDuration).Delay(showDialogDelay).Ease(QEasingCurve::OutBack);
}

void OneTimeOverlay::Hide() {
  auto& [showing, waiting] = Shared<TipQueue>();
  setVisible(false);
  // Only the tip that holds the screen may call up the next one.
  if (showing != this) return;
  showing = nullptr;
  // Tips destroyed while they waited are null by now and must go before the front one is used.
  std::erase_if(waiting, [](const QPointer<OneTimeOverlay>& tip) { return tip.isNull(); });
  if (waiting.empty()) return;
  const QPointer<OneTimeOverlay> next = waiting.front();
  waiting.erase(waiting.begin());
  next->Show();
}

void MultiplierNormalGameTutorial::OnStarted() {
  ArmOnce("multiplier_tutorial_show", GamePlayData::GetNormalGame()->HasMultiplier());
}
