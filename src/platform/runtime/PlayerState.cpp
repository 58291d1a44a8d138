/*
 * Keeps a list of the living members, which constructors join and destructors leave, and empties
 * each at ForgetAll.
 */
#include "platform/runtime/PlayerState.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<PlayerState*>& Members() {
  static std::vector<PlayerState*> members;
  return members;
}

}  // namespace

PlayerState::PlayerState() { Members().push_back(this); }

PlayerState::PlayerState(const PlayerState&) : PlayerState() {}

PlayerState::~PlayerState() { std::erase(Members(), this); }

void PlayerState::ForgetAll() {
  // A listener may make or drop another member meanwhile.
  const std::vector<PlayerState*> members = Members();
  for (PlayerState* member : members) {
    // The copied list may hold a member destroyed meanwhile, so its pointer is looked up before it
    // is used.
    if (std::ranges::count(Members(), member) > 0) member->ForgetPlayer();
  }
}
