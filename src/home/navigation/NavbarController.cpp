/*
 * Slides the checkmark to a tab whenever that tab's page is entered, while the bar is enabled.
 */
#include "home/navigation/NavbarController.h"

#include "platform/runtime/Space.h"

void NavbarController::MoveCheckmark(const QQuickItem* target) {
  const QLineF way(Space::Center(checkmark), Space::Center(target));
  // At the default 0.2 and 0.5, half the design width takes 0.35 seconds; a full width or more
  // takes 0.5.
  const double seconds =
      std::lerp(minAnimationDuration, maxAnimationDuration, std::min(way.length() / Space::designWidth, 1.0));
  // A slide still running would fight the new one over x.
  slide.Cancel();
  slide = Tweens::MoveX(this, checkmark, checkmark->x() + way.dx(), seconds).Ease(QEasingCurve::OutQuad);
}

void NavbarController::OnEnabled() {
  for (int index = 0; index < buttonsEventsArray.size(); ++index) {
    buttonsEventsArray[index]->Page().OnPageEnter.Subscribe(&enterPageHandlers,
                                                            [this, index] { OnButtonClicked(index); });
  }
}
