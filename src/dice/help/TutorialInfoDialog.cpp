/*
 * Fades in the tutorial's sections one by one, then the close button, and records the tutorial as
 * shown. Initialize has to set the key before the dialog is shown, because OnShow stores it.
 */
#include "dice/help/TutorialInfoDialog.h"

#include "app/localdata/LocalData.h"
#include "dice/help/TutorialSection.h"
#include "platform/runtime/Tweens.h"

void TutorialInfoDialog::OnShow() {
  fading.Cancel();
  fading = FadeIn();
  // Stored on showing, not on closing, so a tutorial that is cut short still counts as seen.
  LocalData::Map().PutNull(tutorialKey);
  LocalData::Save();
}

Task TutorialInfoDialog::FadeIn() {
  std::vector<TutorialSection*> sections;
  for (QQuickItem* item : Subtree(this))
    if (auto* section = qobject_cast<TutorialSection*>(item)) sections.push_back(section);

  // The button stays dead until all fades are over: three sections of 0.3 s and its own 0.3 s make
  // 1.2 s.
  closeButton->interactable = false;
  closeButton->setOpacity(0);
  for (TutorialSection* section : sections) section->setOpacity(0);
  for (TutorialSection* section : sections) co_await Tweens::Fade(this, section, 1, section->duration);
  co_await Tweens::Fade(this, closeButton, 1, 0.3);
  closeButton->interactable = true;
}
