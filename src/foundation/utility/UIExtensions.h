#pragma once

#include "platform/runtime/Tweens.h"
#include "platform/ui/ScrollView.h"

// Each scrolls a vertical list so that a row of its content comes into view.
namespace UIExtensions {

void ScrollToDirectChild(ScrollView* scrollView, QQuickItem* child);
Tweener ScrollToDirectChildOverTime(ScrollView* scrollView, QQuickItem* child, double seconds);

}  // namespace UIExtensions
