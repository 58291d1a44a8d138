/*
 * Scrolls a list to a row, either at once or over time. Both ways take their goal from PositionOf,
 * which gives a position from 0 to 1 that is higher for earlier rows.
 */
#include "foundation/utility/UIExtensions.h"

namespace {

double PositionOf(const QQuickItem& content, const QQuickItem& child) {
  // The heights read below must be those of the finished layout.
  UpdateLayouts();
  if (content.height() <= 0) return 1;
  // Works from the row's index and not its y, so it fits rows of about equal height. Index 3 among
  // ten rows of 100 in a content of 1000 gives 1 - 0.3 - 0.2 = 0.5.
  const double rowsAbove =
      static_cast<double>(SiblingIndex(&child)) / static_cast<double>(content.childItems().size());
  return std::clamp(1 - rowsAbove - 2 * child.height() / content.height(), 0.0, 1.0);
}

}  // namespace

void UIExtensions::ScrollToDirectChild(ScrollView* scrollView, QQuickItem* child) {
  scrollView->SetVerticalPosition(PositionOf(*scrollView->content, Require(child, "the row")));
}

Tweener UIExtensions::ScrollToDirectChildOverTime(ScrollView* scrollView, QQuickItem* child, double seconds) {
  const double target = PositionOf(*scrollView->content, Require(child, "the row"));
  return Tweens::Value(scrollView, scrollView->VerticalPosition(), target, seconds,
                       [scrollView](double position) { scrollView->SetVerticalPosition(position); });
}
