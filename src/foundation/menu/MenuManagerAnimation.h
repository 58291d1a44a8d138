#pragma once

#include <QEasingCurve>

#include "foundation/menu/MenuPage.h"

// Slides a menu's pages sideways, and can hide those that are out of view.
class MenuManagerAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // As wide as one page. Needed, but Qt 6.4 cannot set `animation.…` on an object with required properties.
  OPTIONAL_REF(QQuickItem, canvasRect)
  VALUE(bool, movePages, true)
  VALUE(double, moveDuration, 0.25)
  VALUE(QEasingCurve, moveEase, QEasingCurve::OutCubic)
  VALUE(double, pageYPosition, 0)
  VALUE(bool, enableAndDisablePages, false)
  VALUE(double, deactivatePageAfter, 0.25)

  void SetPages(std::vector<Ref<MenuPage>> pagesInOrder) { pages = std::move(pagesInOrder); }
  void InitialPageActivation(MenuPage* selectedPage);
  void AnimatePages(MenuPage* selectedPage, MenuPage* previousPage);

 private:
  void ActivatePages(MenuPage* previousPage);
  void MovePages(MenuPage* previousPage);

  std::vector<Ref<MenuPage>> pages;
  Ref<MenuPage> currentPage;
};
