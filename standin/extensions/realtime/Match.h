#pragma once

#include "standin/core/Player.h"
#include "standin/dice/DiceRound.h"

namespace standin {

// One side of a match. It has dice of its own, so that a script for it reads roll by roll.
struct Seat {
  enum class Departure { None, GaveUp, Disconnected };

  Seat(Player& player, const SFSObject& definition, DiceSource source)
      : player(player), source(std::move(source)), round(definition, this->source) {}
  Seat(const Seat&) = delete;

  // The sum of one field of the finished rounds.
  int Sum(const QString& key) const;
  int Score() const { return Sum("score"); }
  // The finished rounds and the one in play.
  SFSArray Rounds() const { return SFSArray(closedRounds).AddSFSObject(round.Record()); }

  Player& player;
  DiceSource source;
  DiceRound round;
  SFSArray closedRounds;
  Departure departure = Departure::None;
  // The "GameFinished" reply, once the match is settled.
  std::optional<SFSObject> result;
};

// Two seats, whose turn it is, and who has won. Times are the server's, in milliseconds.
class Match {
 public:
  // `entry` is a row of "realtime_game_array". The first seat added begins.
  Match(const SFSObject& entry, qint64 turnDelay, qint64 firstTurnStart)
      : entry(entry), turnStart(firstTurnStart), turnDelay(turnDelay) {}

  Seat& SeatOf(const Player& player) { return seats[&seats[1].player == &player]; }
  Seat& RivalOf(const Seat& seat) { return seats[&seat == &seats[0]]; }
  Seat& OnTurn() { return seats[turn]; }

  qint64 Deadline() const { return turnStart + entry.GetInt("roll_time") * 1000; }
  // Gives the closed round's record and hands the turn over.
  SFSObject CloseRound(int score, qint64 now);
  void Expire();
  SFSObject TurnFields() const;

  bool IsOver() const;
  // "win", "lose", "draw", "gaveUp", "notPlayed" or "disconnected".
  QString StateOf(const Seat& seat);

  const SFSObject entry;
  std::deque<Seat> seats;
  // Every roll starts the clock afresh.
  qint64 turnStart;

 private:
  // The state of a seat that has not stayed to the end; empty for one that has.
  QString Forfeit(const Seat& seat) const;

  qint64 turnDelay;
  size_t turn = 0;
};

}  // namespace standin
