#pragma once

#include "foundation/menu/MenuAnimation.h"
#include "foundation/menu/MenuPageEvent.h"

// One page of a MenuManager, which sets its x and y: give it a size, not anchors.
class MenuPage : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OPTIONAL_REF(MenuAnimation, pageAnimation)

  void InjectData(MenuPageEvent& channel) { pageEvent = &channel; }
  void EnterPage();
  void ExitPage();

 private:
  MenuPageEvent* pageEvent = nullptr;
};
