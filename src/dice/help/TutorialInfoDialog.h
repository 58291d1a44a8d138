#pragma once

#include "app/dialogs/Dialog.h"

// Explains a feature once, in sections that fade in one after another.
class TutorialInfoDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(TutorialInfoDialog)

 public:
  // Showing the dialog stores this local key; its opener tests it.
  void Initialize(const QString& key) { tutorialKey = key; }

 private:
  void OnShow() override;
  Task FadeIn();

  QString tutorialKey;
  Task fading;
};
