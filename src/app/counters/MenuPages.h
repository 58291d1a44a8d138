#pragma once

#include "foundation/menu/MenuPageEvent.h"

// The channels of the menu's pages that other screens turn to or listen to.
namespace MenuPages {

inline MenuPageEvent& Shop() { return MenuPageEvent::Named("shop"); }
inline MenuPageEvent& Collections() { return MenuPageEvent::Named("collections"); }
inline MenuPageEvent& Home() { return MenuPageEvent::Named("home"); }
inline MenuPageEvent& Tournaments() { return MenuPageEvent::Named("tournaments"); }

}  // namespace MenuPages
