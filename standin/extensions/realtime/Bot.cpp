/*
 * Works out one request from the state of the round and keeps nothing between calls. The checks
 * run in a fixed order and the first that holds decides: the opening roll, tumbik, a pending extra
 * die, hot dice, the other power-ups, and last whether to bank or roll on.
 */
#include "standin/extensions/realtime/Bot.h"

#include <bit>

namespace standin {
namespace {

constexpr int worthKeeping = 300;
constexpr int worthStopping = 1000;
constexpr int poorRoll = 50;

}  // namespace

Request BotMove(const Seat& seat, const Seat& rival) {
  const DiceRound& round = seat.round;
  const auto move = [&](const char* command, const SFSObject& fields = {}) {
    return Request{seat.player, command, fields};
  };
  if (!round.rolled) return move("FirstRoll");

  const DiceSet kept = round.BestKeep();
  const DiceSet left = round.LatestRoll() & ~kept;
  const int stake = round.PointsAtStake() + ScoreOf(round.FacesOf(kept));
  // The dice go out as a bit mask: dice 1 and 4, counted from zero, give 2 + 16 = 18.
  SFSObject leaving = SFSObject().PutInt("dice_indices", static_cast<int>(left.to_ulong()));
  const auto bank = [&](int score) {
    return move("Bank", leaving.PutInt("score", score).PutInt("total_score", seat.Score() + score));
  };

  if (round.IsTumbik())
    return stake >= worthKeeping && round.untumbiks + seat.Sum("untumbik") == 0 ? move("Untumbik") : bank(0);
  if (round.extraDiePending)
    return move("ExtraDice", SFSObject().PutInt("dice_index", std::countr_zero(left.to_ulong())));
  if (left.none()) return move("HotDiceRoll");
  // Sum covers closed rounds only, so the count of the round in play is added to it.
  if (left.count() == 1 && round.extraDice + seat.Sum("extra_dice") == 0) return move("ExtraDiceTransaction");
  if (stake == poorRoll && round.resets + seat.Sum("reset_round") == 0) return move("ResetRound");

  // Once the rival has closed all its rounds, only a higher total wins: 300 behind, the bot rolls
  // on with a stake of 300 and banks 350. Before that it banks from 300 with three dice or fewer
  // left, and from 1000 with more.
  const bool hasLastWord = rival.round.index >= round.definition.GetInt("round_count");
  const bool stops = hasLastWord ? seat.Score() + stake > rival.Score()
                                 : stake >= (left.count() <= 3 ? worthKeeping : worthStopping);
  return stops ? bank(stake) : move("Roll", leaving);
}

}  // namespace standin
