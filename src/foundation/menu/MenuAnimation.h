/*
 * Gives pages and tabs one pair of calls for being entered and left, and two ways to pass them on
 * to an animator.
 */
#pragma once

#include "platform/runtime/Animator.h"

// What a page or its tab plays when the page is entered and left.
class MenuAnimation : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void EnterPage() = 0;
  virtual void ExitPage() = 0;
};

class MenuAnimationWithAnimator : public MenuAnimation {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(Animator, animator)
};

// A single bool carries both states, so a repeated call leaves it as it was.
class MenuAnimationAnimatorBool : public MenuAnimationWithAnimator {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, showKey, "Active")

  void EnterPage() override { animator->SetBool(showKey, true); }
  void ExitPage() override { animator->SetBool(showKey, false); }
};

// Entering and leaving each fire a trigger of their own.
class MenuAnimationAnimatorTrigger : public MenuAnimationWithAnimator {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, showKey, "Enter")
  VALUE(QString, hideKey, "Exit")

  void EnterPage() override { animator->SetTrigger(showKey); }
  void ExitPage() override { animator->SetTrigger(hideKey); }
};
