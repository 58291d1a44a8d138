#pragma once

#include "platform/runtime/Event.h"

class User;

// The turn logic of one seat.
class IPlayer {
 public:
  virtual ~IPlayer() = default;

  // None for a seat that knows only a public profile.
  virtual User* GetUser() const = 0;
  // Ends the seat's subscriptions and whatever it still waits for.
  virtual void Dispose() = 0;

  Event<> OnFirstRoll;
  Event<> OnRoll;
  Event<> OnHotDice;
  Event<> OnResetRound;
  Event<> OnUntumbik;
  Event<> OnExtraDice;
  Event<> OnBank;
  // With the die's index.
  Event<int> OnPick;
  Event<int> OnUnpick;
  Event<> OnGiveUp;
};
