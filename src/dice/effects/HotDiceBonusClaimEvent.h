#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Shared.h"

// The shared channel that takes a claimed hot-dice bonus to the score panels and the board.
struct HotDiceBonusClaimEvent {
  void RaiseHotDiceBonusClaimedEvent(int amount) const { OnHotDiceBonusClaimed.Raise(amount); }
  void RaiseRivalHotDiceBonusClaimedEvent(int amount) const { OnRivalHotDiceBonusClaimed.Raise(amount); }

  Event<int> OnHotDiceBonusClaimed;
  Event<int> OnRivalHotDiceBonusClaimed;
};
