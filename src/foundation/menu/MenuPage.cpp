/*
 * Plays the optional animation, then raises the channel's event, so InjectData must have run
 * before.
 */
#include "foundation/menu/MenuPage.h"

void MenuPage::EnterPage() {
  if (pageAnimation) pageAnimation->EnterPage();
  Require(pageEvent, "the page's channel").RaiseEnterPageEvent();
}

void MenuPage::ExitPage() {
  if (pageAnimation) pageAnimation->ExitPage();
  Require(pageEvent, "the page's channel").RaiseExitPageEvent();
}
