#pragma once

#include "platform/runtime/Component.h"

// Glides after another item.
class Follower : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize(QQuickItem* followed, double newSpeed);
  // The share of the remaining way that it covers in a sixtieth of a second.
  void SetSpeed(double newSpeed) { speed = std::clamp(newSpeed, 0.0, 1.0); }
  void Immediate() { setPosition(TargetPosition()); }
  void Stop() { target = nullptr; }

 private:
  void OnFrame() override;
  QPointF TargetPosition() const { return target->mapToItem(parentItem(), QPointF()); }

  Ref<QQuickItem> target;
  double speed = 0;
};
