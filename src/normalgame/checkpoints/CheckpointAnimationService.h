#pragma once

#include "platform/runtime/Component.h"

// The three looks of a checkpoint and the ways between them. A new look stops the way to the last one.
class CheckpointAnimationService : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, checkIconObject)
  REF(QQuickItem, holder)
  REF(QQuickItem, holderCanvasGroup)

  Task AnimateToCurrent();
  void AnimateToNext();
  Task AnimateToPrevious();

  void ShowCurrent() { Show(1, 0, 1); }
  void ShowNext() { Show(dimmed, 0, shrunk); }
  void ShowPrevious() { Show(dimmed, 1, shrunk); }

  // For the template's celebration.
  Q_SIGNAL void checked();

 private:
  static constexpr double dimmed = 0.5;
  static constexpr double shrunk = 0.8;

  Task GrowToCurrent();
  Task CheckOff();
  void Show(double opacity, double checkScale, double viewScale);
};
