/*
 * Shows or hides a tab's badge as the indicator channel reports, except between entering and
 * leaving the tab's page, when it is unsubscribed.
 */
#include "home/navigation/MenuTabIndicator.h"

#include "foundation/menu/MenuPageEvent.h"

void MenuTabIndicator::OnCreated() {
  MenuPageEvent& page = MenuPageEvent::Named(pageEvent);
  page.OnPageEnter.Subscribe(this, [this] {
    indicatorObject->setVisible(false);
    indicatorEventHandler.OnIndicatorValueChanged.Unsubscribe(this);
  });
  page.OnPageExit.Subscribe(this, &MenuTabIndicator::Listen);
  indicatorObject->setVisible(false);
  Listen();
}

void MenuTabIndicator::Listen() {
  // Also runs at creation, so a page exit may find the subscription already in place.
  indicatorEventHandler.OnIndicatorValueChanged.Resubscribe(this, &MenuTabIndicator::ShowBadge);
}
