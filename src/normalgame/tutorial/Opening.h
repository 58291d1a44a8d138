#pragma once

#include "platform/runtime/Component.h"

// Darkens the screen but for a spotlight on one item.
class Opening : public Component {
  Q_OBJECT
  TEMPLATED(Opening)

 public:
  REF(QQuickItem, opening)
  REF(QQuickItem, canvasGroup)
  VALUE(double, duartion, 0.3)

  // None closes the spotlight.
  void SetTarget(QQuickItem* item);
  void Darken(bool dark);

 private:
  void OnCreated() override { RequestLateFrames(); }
  void OnLateFrame() override;

  Ref<QQuickItem> target;
};
