#pragma once

#include <QMatrix4x4>
#include <QQuickItem>
#include <QVector3D>

// An item's scale and turn in three dimensions about its centre, seen without perspective.
class Pose : public QQuickTransform {
  Q_OBJECT

 public:
  // The item's own, made on first use.
  static Pose& Of(QQuickItem* item);

  void SetScale(QVector3D next);
  // Euler angles in degrees, with y pointing up.
  void SetRotation(QVector3D next);

  void applyTo(QMatrix4x4* matrix) const override;

 private:
  explicit Pose(QQuickItem* item);

  QQuickItem* item;
  QVector3D scale{1, 1, 1};
  QVector3D rotation;
};

inline QVector3D Lerp(QVector3D from, QVector3D to, double share) {
  return from + (to - from) * static_cast<float>(share);
}
