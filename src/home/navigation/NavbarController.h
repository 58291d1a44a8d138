#pragma once

#include "home/navigation/NavbarTab.h"
#include "platform/runtime/Tweens.h"

// The bottom bar: its checkmark slides under the tab of the page that is entered.
class NavbarController : public Component {
  Q_OBJECT
  TEMPLATED(NavbarController)

 public:
  REF(QQuickItem, checkmark)
  REFS(NavbarTab, buttonsEventsArray)
  VALUE(double, minAnimationDuration, 0.2)
  VALUE(double, maxAnimationDuration, 0.5)

  void OnButtonClicked(int index) { MoveCheckmark(buttonsEventsArray.at(index)); }
  void MoveCheckmark(const QQuickItem* target);

 private:
  void OnEnabled() override;
  void OnDisabled() override { enterPageHandlers.DropAll(); }

  Owner enterPageHandlers;
  Tweener slide;
};
