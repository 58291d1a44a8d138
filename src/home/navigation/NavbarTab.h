#pragma once

#include "foundation/menu/MenuIndicator.h"
#include "foundation/menu/MenuPageEvent.h"

// A button of the bottom bar, with the channel of its page.
class NavbarTab : public MenuIndicator {
  Q_OBJECT
  TEMPLATED(NavbarTab)

 public:
  VALUE(QString, pageEvent, {})

  MenuPageEvent& Page() const { return MenuPageEvent::Named(pageEvent); }
};
