/*
 * Scales and turns an item about its centre through a transform that is also the item's child,
 * which is how Of finds it again and why it is destroyed with the item. The setters request an
 * update when a value changes, and applyTo then builds the matrix.
 */
#include "foundation/widgets/Pose.h"

Pose::Pose(QQuickItem* item) : QQuickTransform(item), item(item) {
  appendToItem(item);
  // The centre depends on the size, so a resize needs a new matrix too.
  connect(item, &QQuickItem::widthChanged, this, &Pose::update);
  connect(item, &QQuickItem::heightChanged, this, &Pose::update);
}

Pose& Pose::Of(QQuickItem* item) {
  auto* pose = item->findChild<Pose*>(QString(), Qt::FindDirectChildrenOnly);
  return pose ? *pose : *new Pose(item);
}

void Pose::SetScale(QVector3D next) {
  if (std::exchange(scale, next) != next) update();
}

void Pose::SetRotation(QVector3D next) {
  if (std::exchange(rotation, next) != next) update();
}

void Pose::applyTo(QMatrix4x4* matrix) const {
  const QVector3D center(item->boundingRect().center());
  QMatrix4x4 pose;
  // Takes effect from the last call to the first: the centre goes to the origin, then come scale
  // and turn, then the way back.
  pose.translate(center);
  // An item's y points down, which reverses the sense of turns about x and z but not about y.
  pose.rotate(QQuaternion::fromEulerAngles(-rotation.x(), rotation.y(), -rotation.z()));
  pose.scale(scale);
  pose.translate(-center);
  // Flattened, because the software renderer knows no depth.
  *matrix *= QMatrix4x4(pose.toTransform());
}
