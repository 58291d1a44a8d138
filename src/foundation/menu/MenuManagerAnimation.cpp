/*
 * Puts the current page in the middle and the others one canvas width to its left or right, by
 * their order. SetPages must come first, because everything here walks that list.
 */
#include "foundation/menu/MenuManagerAnimation.h"

#include "platform/runtime/Space.h"
#include "platform/runtime/Tweens.h"

void MenuManagerAnimation::InitialPageActivation(MenuPage* selectedPage) {
  if (!enableAndDisablePages) return;
  for (const auto& page : pages) page->setVisible(page == selectedPage);
}

void MenuManagerAnimation::AnimatePages(MenuPage* selectedPage, MenuPage* previousPage) {
  currentPage = selectedPage;
  if (enableAndDisablePages) ActivatePages(previousPage);
  if (movePages) MovePages(previousPage);
}

void MenuManagerAnimation::ActivatePages(MenuPage* previousPage) {
  for (const auto& page : pages) {
    // The page being left stays visible while it slides out, and is hidden after the delay.
    if (page != previousPage) page->setVisible(page == currentPage.get());
  }
  Tweens::DelayedCall(this, deactivatePageAfter, [this, left = Ref(previousPage)] {
    // It may have become current again during the delay.
    if (left && left != currentPage.get()) left->setVisible(false);
  }).Unscaled();
}

void MenuManagerAnimation::MovePages(MenuPage* previousPage) {
  // Pages before the current one go left, later ones right: with a width of 1000 and the second of
  // three current, -1000, 0 and 1000.
  double side = -1;
  for (const auto& page : pages) {
    const bool isCurrent = page == currentPage.get();
    const QPointF target = Space::FromGame({isCurrent ? 0 : side * canvasRect->width(), pageYPosition});
    if (isCurrent) side = 1;
    // Only the two pages involved slide; the rest jump to their places.
    if (isCurrent || page == previousPage) {
      page->setY(target.y());
      Tweens::MoveX(this, page, target.x(), moveDuration).Ease(moveEase);
    } else {
      page->setPosition(target);
    }
  }
}
