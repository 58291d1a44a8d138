#pragma once

#include <QQuickItem>

#include "platform/runtime/Tweens.h"

namespace TweenShortcuts {

// Fades the item with all below it. Nothing happens for none.
Tweener Fade(const Owner* owner, QQuickItem* item, double endAlpha, double seconds);

}  // namespace TweenShortcuts

namespace ImageExtensions {

// Sets the alpha of the item's colour; the opacity of a picture, which has no colour.
void SetAlpha(QQuickItem* image, double alpha);

}  // namespace ImageExtensions

// An item's insets from what it is anchored to.
namespace RectangleExtensions {

void SetLeft(QQuickItem* item, double inset);
void SetRight(QQuickItem* item, double inset);
void SetTop(QQuickItem* item, double inset);
void SetBottom(QQuickItem* item, double inset);
double GetLeft(const QQuickItem* item);
double GetRight(const QQuickItem* item);
double GetTop(const QQuickItem* item);
double GetBottom(const QQuickItem* item);
void StretchToParent(QQuickItem* item);

}  // namespace RectangleExtensions

namespace TransformExtensions {

void DestroyAllChildren(QQuickItem* item);

}  // namespace TransformExtensions
