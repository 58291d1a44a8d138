#pragma once

#include "platform/runtime/Component.h"

// Glides after a placeholder of the leaderboard's list.
class FollowerInGameLeaderboard : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize(QQuickItem* followed, double newSpeed);
  // The share of the remaining way that a second would cover.
  void SetSpeed(double newSpeed);
  void Immediate();
  void Stop() { following = false; }

  Ref<QQuickItem> target;

 private:
  void OnCreated() override { RequestFrames(); }
  void OnFrame() override;
  QPointF TargetPosition() const { return target->mapToItem(parentItem(), QPointF()); }

  double speed = 0;
  double maxSpeed = 0;
  bool following = false;
};
