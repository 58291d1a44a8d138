/*
 * Creates a channel on the first use of its name. Map entries never move, so references to them
 * stay valid.
 */
#include "foundation/menu/MenuPageEvent.h"

#include <map>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

MenuPageEvent& MenuPageEvent::Named(const QString& name) {
  if (name.isEmpty()) throw Failure("a page's channel has no name");
  return Shared<std::map<QString, MenuPageEvent>>()[name];
}
