#include "app/webplatform/banner/QuvestoTutorial.h"

#include "app/localdata/LocalData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

void QuvestoTutorial::OnShow() {
  closeButton->setVisible(false);
  continueBtn->interactable = false;
  continueBtn->Clicked.Resubscribe(this, &QuvestoTutorial::OnCloseME);
  LocalData::Map().PutNull(seenKey);
  Reveal();
}

Routine QuvestoTutorial::Reveal() {
  for (QQuickItem* part : tutorialParts) part->setOpacity(0);
  co_await Wait(0.6);
  for (QQuickItem* part : tutorialParts) {
    Tweens::Fade(this, part, 1, 0.8);
    co_await Wait(0.6);
  }
  co_await Wait(0.3);
  continueBtn->interactable = true;
  closeButton->setVisible(true);
}

void QuvestoTutorial::OnCloseME() {
  Close();
  Log::Info("Baste shudm bekhuda");
}
