#pragma once

#include <QQmlProperty>

#include "platform/runtime/Component.h"
#include "platform/ui/Picture.h"

// A picture with a band of light across it, which is out of sight at 0 and at 1.
class ShineImage : public Picture {
  Q_OBJECT
  QML_ELEMENT

 public:
  STATE(double, _ShineLocation, 0)

  ShineImage();

 protected:
  void Paint(QPainter& painter) override;
  QString SharingKey() const override { return {}; }
};

// Sweeps the light over its picture once.
class Shine : public Component {
  Q_OBJECT
  TEMPLATED(Shine)

 public:
  // Anything with a _ShineLocation property.
  REF(QQuickItem, image)

  Q_INVOKABLE void Show();

 protected:
  void OnCreated() override;

 private:
  Routine ShineRoutine();

  QQmlProperty shineProperty;
};
