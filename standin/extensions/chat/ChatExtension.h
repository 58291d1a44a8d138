/*
 * Keeps one flag in each player's state, stored inverted as "disabled", so the reader and the
 * writer both negate it and must change together.
 */
#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Each player's own chat switch.
class ChatExtension : public Extension {
 public:
  explicit ChatExtension(StandIn& standIn);

  bool IsEnabled(Player& player) const { return !State(player).GetBool("disabled"); }
  void SetEnabled(Player& player, bool enabled) { State(player).PutBool("disabled", !enabled); }

 private:
  void Switch(Request& request, bool enabled);
};

}  // namespace standin
