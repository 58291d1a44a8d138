/*
 * Builds the realtime records from the server's objects. The Create functions share the helpers
 * for seats, rounds and dice, which also put the data in the shape that callers count on: rounds
 * in order, and dice with valid indexes.
 */
#include "realtime/protocol/RealtimeRecords.h"

#include "dice/rules/Rule.h"

namespace {

// The leaderboard score lies beside the seat in the outer object, not inside it, hence the
// separate key.
RealtimeGameFindMatchResult::Seat ReadSeat(const SFSObject& data, const QString& key,
                                           const QString& scoreKey) {
  const SFSObject seat = data.GetSFSObject(key);
  return {Profile::Create(seat.GetSFSObject("profile")), data.GetInt(scoreKey), ReadDices(seat)};
}

std::vector<Round> ReadRounds(const SFSObject& data, const QString& key) {
  std::vector<Round> rounds = data.GetSFSArray(key).Map(&Round::Create);
  // Rounds that arrive as 2, 0, 1 become 0, 1, 2, so the last is the one in play. Equal indexes
  // keep the server's order.
  std::ranges::stable_sort(rounds, {}, &Round::index);
  return rounds;
}

}  // namespace

std::vector<Dice> ReadDices(const SFSObject& holder) {
  std::vector<Dice> dices = holder.GetSFSArray("dices").Map(&Dice::Create);
  // Keeps 0 to diceCount - 1. The result may therefore be shorter than the server's list, or
  // empty.
  std::erase_if(dices, [](const Dice& dice) { return dice.index < 0 || dice.index >= Rule::diceCount; });
  return dices;
}

bool ReplaceDice(std::vector<Dice>& dices, const Dice& dice) {
  const auto place = std::ranges::find(dices, dice.index, &Dice::index);
  // An unknown index leaves the list as it was; the die is not appended.
  if (place == dices.end()) return false;
  *place = dice;
  return true;
}

RealtimeGameFindMatchResult RealtimeGameFindMatchResult::Create(const SFSObject& data) {
  return {ReadSeat(data, "player1", "player1_leaderboard_score"),
          ReadSeat(data, "player2", "player2_leaderboard_score")};
}

RealtimeSyncResult RealtimeSyncResult::Create(const SFSObject& data) {
  return {FromUnixMillis(data.GetLong("turn_start_time")), data.GetInt("current_turn_id"),
          ReadRounds(data, "player_rounds"), ReadRounds(data, "rival_rounds")};
}

RealtimeGameResult RealtimeGameResult::Create(const SFSObject& data) {
  return {data.GetInt("player_score"), data.GetInt("rival_score"), data.GetUtfString("player_state"),
          data.GetUtfString("rival_state"), data.GetInt("piggy_reward")};
}
