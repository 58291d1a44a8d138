/*
 * Small helpers that fade items, set their alpha, move their anchor margins and destroy their
 * children. The inset functions address the margins by their QML names through QQmlProperty, so a
 * misspelt name would fail at run time and not in the build.
 */
#include "foundation/utility/ItemExtensions.h"

#include <QColor>
#include <QQmlProperty>

#include "platform/runtime/Items.h"

Tweener TweenShortcuts::Fade(const Owner* owner, QQuickItem* item, double endAlpha, double seconds) {
  return item ? Tweens::Fade(owner, item, endAlpha, seconds) : Tweener();
}

void ImageExtensions::SetAlpha(QQuickItem* image, double alpha) {
  auto color = image->property("color").value<QColor>();
  // Reading a property that does not exist gives an empty variant, and that converts to an invalid
  // colour. This is how an item without a colour is recognised.
  if (!color.isValid()) return image->setOpacity(alpha);
  color.setAlphaF(static_cast<float>(alpha));
  image->setProperty("color", color);
}

void RectangleExtensions::SetLeft(QQuickItem* item, double inset) {
  QQmlProperty::write(item, "anchors.leftMargin", inset);
}

void RectangleExtensions::SetRight(QQuickItem* item, double inset) {
  QQmlProperty::write(item, "anchors.rightMargin", inset);
}

void RectangleExtensions::SetTop(QQuickItem* item, double inset) {
  QQmlProperty::write(item, "anchors.topMargin", inset);
}

void RectangleExtensions::SetBottom(QQuickItem* item, double inset) {
  QQmlProperty::write(item, "anchors.bottomMargin", inset);
}

double RectangleExtensions::GetLeft(const QQuickItem* item) {
  return QQmlProperty::read(item, "anchors.leftMargin").toDouble();
}

double RectangleExtensions::GetRight(const QQuickItem* item) {
  return QQmlProperty::read(item, "anchors.rightMargin").toDouble();
}

double RectangleExtensions::GetTop(const QQuickItem* item) {
  return QQmlProperty::read(item, "anchors.topMargin").toDouble();
}

double RectangleExtensions::GetBottom(const QQuickItem* item) {
  return QQmlProperty::read(item, "anchors.bottomMargin").toDouble();
}

void RectangleExtensions::StretchToParent(QQuickItem* item) {
  // Filling the parent leaves the margins as they are, so insets set earlier would still hold the
  // item off the edges until they are zeroed.
  QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(item->parentItem()));
  for (const auto set : {SetLeft, SetRight, SetTop, SetBottom}) set(item, 0);
}

void TransformExtensions::DestroyAllChildren(QQuickItem* item) {
  // childItems returns a list of its own, so children may leave the item while the loop runs.
  for (QQuickItem* child : item->childItems()) Destroy(child);
}
