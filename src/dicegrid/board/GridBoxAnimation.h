#pragma once

#include <QQmlComponent>

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

// Flies a bomb from the middle of the screen to where this item lies.
class GridBoxAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQmlComponent, bombTween)
  // The flight is drawn in it, over all boxes.
  REF(QQuickItem, canvas)

  Task AnimateBombEffect(std::function<void()> endAction);
};
