/*
 * Turns a click on the tab into a page switch, and passes entering and leaving on to the
 * animation, if there is one.
 */
#include "foundation/menu/MenuIndicator.h"

#include "foundation/menu/MenuManager.h"

void MenuIndicator::InjectData(MenuManager* menuManager, MenuPage* page) {
  button->Clicked.Subscribe(menuManager, [menuManager, page = Ref(page)] { menuManager->SetPage(page); });
}

void MenuIndicator::EnterPage() {
  if (indicatorAnimation) indicatorAnimation->EnterPage();
}

void MenuIndicator::ExitPage() {
  if (indicatorAnimation) indicatorAnimation->ExitPage();
}
