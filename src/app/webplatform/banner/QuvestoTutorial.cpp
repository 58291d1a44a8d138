#include "app/webplatform/banner/QuvestoTutorial.h"

#include "app/dialogs/DialogManager.h"
#include "app/localdata/LocalData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Wait.h"

void QuvestoTutorial::OnShow() {
  closeButton->setVisible(false);
  continueBtn->interactable = false;
  continueBtn->Clicked.Resubscribe(this, &QuvestoTutorial::OnCloseME);
  // Not before it has opened: a change of scene may take it away unseen.
  DialogManager::Instance().DialogOpened.Subscribe(this, [this](Dialog* opened) {
    if (opened == this) LocalData::Map().PutNull(seenKey);
  });
  Reveal();
}

Routine QuvestoTutorial::Reveal() {
  // The parts show from the start; the way on waits about as long as reading them takes.
  co_await Wait(0.9 + 0.6 * static_cast<double>(tutorialParts.size()));
  continueBtn->interactable = true;
  closeButton->setVisible(true);
}

void QuvestoTutorial::OnCloseME() {
  Close();
  Log::Info("Baste shudm bekhuda");
}
