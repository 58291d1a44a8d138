#pragma once

#include <QString>

#include "platform/runtime/Event.h"

// A page's channel: anything may hear that the page is entered or left, or ask its menu to turn to it.
class MenuPageEvent {
 public:
  // The app-long channel of that name, as a template gives it in PageData.pageEvent.
  static MenuPageEvent& Named(const QString& name);

  // Nothing happens unless an enabled menu has the page.
  void SwitchToThisPage() { ShouldSwitchToThisPage.Raise(this); }
  void RaiseEnterPageEvent() const { OnPageEnter.Raise(); }
  void RaiseExitPageEvent() const { OnPageExit.Raise(); }

  Event<> OnPageEnter;
  Event<> OnPageExit;
  Event<MenuPageEvent*> ShouldSwitchToThisPage;
};
