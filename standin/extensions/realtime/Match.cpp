/*
 * Keeps score and time for two seats that take turns. Closing a round files its record, hands the
 * turn over and moves the clock on; scores, timeouts and the final state are worked out from the
 * filed records and from departures.
 */
#include "standin/extensions/realtime/Match.h"

namespace standin {

int Seat::Sum(const QString& key) const {
  int sum = 0;
  for (const SFSObject& closed : closedRounds.Objects()) sum += closed.GetInt(key);
  return sum;
}

SFSObject Match::CloseRound(int score, qint64 now) {
  Seat& seat = OnTurn();
  const SFSObject closed = seat.round.ClosedRecord(score);
  seat.closedRounds.AddSFSObject(closed);
  seat.round = seat.round.Next();
  turn = 1 - turn;
  turnStart = now + turnDelay;
  return closed;
}

void Match::Expire() {
  // Counted before the round closes, so that the closed record can carry it to Forfeit. Closing at
  // the deadline, not at the time of the call, keeps a late call from shifting the next turn.
  ++OnTurn().round.timeouts;
  CloseRound(0, Deadline());
}

SFSObject Match::TurnFields() const {
  return SFSObject().PutInt("current_turn_id", seats[turn].player.id).PutLong("turn_start_time", turnStart);
}

bool Match::IsOver() const {
  // The last seat plays second, so when it has finished its rounds the other has too.
  const DiceRound& last = seats.back().round;
  return last.index >= last.definition.GetInt("round_count") ||
         std::ranges::any_of(seats, [this](const Seat& seat) { return !Forfeit(seat).isEmpty(); });
}

QString Match::StateOf(const Seat& seat) {
  const Seat& rival = RivalOf(seat);
  // Forfeits come before scores, so a player who left does not win by being ahead.
  if (const QString forfeit = Forfeit(seat); !forfeit.isEmpty()) return forfeit;
  if (!Forfeit(rival).isEmpty() || seat.Score() > rival.Score()) return "win";
  return seat.Score() == rival.Score() ? "draw" : "lose";
}

QString Match::Forfeit(const Seat& seat) const {
  if (seat.departure == Seat::Departure::GaveUp) return "gaveUp";
  if (seat.departure == Seat::Departure::Disconnected) return "disconnected";
  const int limit = entry.GetInt("timeout_limit");
  return limit > 0 && seat.Sum("timeout") >= limit ? "notPlayed" : "";
}

}  // namespace standin
