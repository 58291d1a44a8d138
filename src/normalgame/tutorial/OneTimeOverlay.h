#pragma once

#include "platform/runtime/Animator.h"
#include "tournament/pages/TournamentStartPage.h"

// Explains one part of the screen, the first time that a real game has it, when the start page has closed.
class OneTimeOverlay : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  VALUE(double, showDialogDuration, 0.35)
  VALUE(double, showDialogDelay, 0.3)
  REF(QQuickItem, dialogWindow)
  REF(Animator, animator)
  REF(Button, closeButton)
  REF(TournamentStartPage, tournamentStartPage)
  REFS(QQuickItem, objectsToActive)

 protected:
  // Hides the overlay instead when it is not `relevant` or the local key says that it has been shown.
  void ArmOnce(const QString& key, bool relevant);

 private:
  void Show();
  void Hide();

  QString seenKey;
};

class CheckpointNormalGameTutorial : public OneTimeOverlay {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStarted() override { ArmOnce("checkpoint_tutorial_show", true); }
};

class MultiplierNormalGameTutorial : public OneTimeOverlay {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStarted() override;
};
