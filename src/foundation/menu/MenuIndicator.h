/*
 * Joins a required button to an optional animation.
 */
#pragma once

#include "foundation/menu/MenuPage.h"
#include "platform/ui/Button.h"

// Only declared here, because MenuManager.h includes this header.
class MenuManager;

// A page's tab button.
class MenuIndicator : public Component {
  Q_OBJECT
  TEMPLATED(MenuIndicator)

 public:
  REF(Button, button)
  OPTIONAL_REF(MenuAnimation, indicatorAnimation)

  void InjectData(MenuManager* menuManager, MenuPage* page);
  void EnterPage();
  void ExitPage();
};
