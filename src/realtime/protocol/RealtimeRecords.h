#pragma once

#include "app/player/Profile.h"
#include "dice/rules/Round.h"
#include "platform/runtime/Clock.h"

// The "dices" of a record, without any whose index no die has.
std::vector<Dice> ReadDices(const SFSObject& holder);
// Puts the die in the place of the one with its index. False when there is no such die.
bool ReplaceDice(std::vector<Dice>& dices, const Dice& dice);

struct RealtimeGameFindMatchResult {
  struct Seat {
    ProfilePtr profile;
    int leaderboardScore = 0;
    std::vector<Dice> dices;
  };

  static RealtimeGameFindMatchResult Create(const SFSObject& data);

  const Seat& SeatOf(int userId) const { return player1.profile->userId == userId ? player1 : player2; }
  const Seat& RivalOf(int userId) const { return player1.profile->userId == userId ? player2 : player1; }

  Seat player1;
  Seat player2;
};

// The match as the server has it. "Player" is the seat of the client that asked.
struct RealtimeSyncResult {
  static RealtimeSyncResult Create(const SFSObject& data);

  Moment currentTurnStartTime;
  int currentTurnId = 0;
  // By rising index, so the last is the round in play. Empty when the server sent none.
  std::vector<Round> playerRounds;
  std::vector<Round> rivalRounds;
};

// A state is "win", "lose" or "draw" for a seat that stayed to the end, and otherwise "gaveUp",
// "notPlayed" or "disconnected".
struct RealtimeGameResult {
  static RealtimeGameResult Create(const SFSObject& data);

  bool PlayerGaveUp() const { return playerState == "gaveUp"; }
  bool RivalGaveUp() const { return rivalState == "gaveUp"; }
  bool IsDraw() const { return playerState == "draw" || rivalState == "draw"; }
  bool PlayerWon() const { return playerState == "win" || RivalGaveUp(); }

  int playerScore = 0;
  int rivalScore = 0;
  QString playerState;
  QString rivalState;
  int piggyReward = 0;
};
