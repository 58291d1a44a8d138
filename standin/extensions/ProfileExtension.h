#pragma once

#include "standin/core/Extension.h"

namespace standin {

// The player's own name and avatar, and everybody's public profile.
class ProfileExtension : public Extension {
 public:
  explicit ProfileExtension(StandIn& standIn);

 private:
  void UpdateProfile(Request& request);
  void GetProfile(Request& request);
};

}  // namespace standin
