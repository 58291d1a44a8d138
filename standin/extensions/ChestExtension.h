#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Opens the player's chests and draws what they hold.
class ChestExtension : public Extension {
 public:
  explicit ChestExtension(StandIn& standIn);

 private:
  void OpenAll(Request& request);
  void OpenOfType(Request& request, int count);
  void OpenOne(Player& player, const SFSObject& chest, SFSArray& rewards);
  int DrawList(const SFSObject& chest);
};

}  // namespace standin
