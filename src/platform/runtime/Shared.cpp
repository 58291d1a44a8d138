/*
 * Records how to destroy each shared instance in order of creation, and runs these functions from
 * the last to the first.
 */
#include "platform/runtime/Shared.h"

#include <vector>

namespace {

std::vector<void (*)()>& Destructors() {
  static std::vector<void (*)()> destructors;
  return destructors;
}

}  // namespace

void detail::AtSharedReset(void (*destroy)()) { Destructors().push_back(destroy); }

void ResetShared() {
  while (!Destructors().empty()) {
    const auto destroy = Destructors().back();
    // Taken off before the call, so an instance made by a destructor is destroyed in turn.
    Destructors().pop_back();
    destroy();
  }
}
