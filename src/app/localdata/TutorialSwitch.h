#pragma once

#include "app/localdata/LocalData.h"
#include "platform/runtime/Shared.h"

// Whether the first-run tutorial is due or running, for the code below the tutorial itself.
struct TutorialSwitch {
  static constexpr auto KEY = "tutorial";

  static bool Enabled() { return Shared<TutorialSwitch>().forceEnable || !LocalData::Map().ContainsKey(KEY); }

  // Keeps the tutorial on although the key has been stored.
  bool forceEnable = false;
};
