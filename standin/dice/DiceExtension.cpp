/*
 * Turns dice requests into moves on a DiceRound, charges for them and fills in the reply. A mode's
 * OnMove passes in the round that PlayMove changes; PlayBank and FinishGame are for the mode to
 * call when a round or a game ends. Hot dice reach the statistics from both PlayMove and PlayBank,
 * through CountHotDice.
 */
#include "standin/dice/DiceExtension.h"

#include "standin/StandIn.h"

namespace standin {
namespace {

// The bits are a mask, so 5 means dice 0 and 2. A missing parameter becomes -1 and is refused.
DiceSet DiceIndices(const Request& request) {
  const int bits = request.params.FindInt("dice_indices").value_or(-1);
  RefuseUnless(bits >= 0 && bits <= 0b111111, "dice_indices is no set of dice");
  return DiceSet(bits);
}

void Pay(Player& player, const std::vector<int>& prices, const QString& unlimitedResource) {
  if (!player.HasUnlimited(unlimitedResource)) player.ChargeFirstAffordable(prices);
}

}  // namespace

DiceExtension::DiceExtension(StandIn& standIn, const QString& name) : Extension(standIn, name) {
  for (const char* command :
       {"FirstRoll", "Roll", "HotDiceRoll", "ResetRound", "Untumbik", "ExtraDiceTransaction", "ExtraDice"})
    On(command, &DiceExtension::OnMove);
}

void DiceExtension::PlayMove(Request& request, DiceRound& round) {
  Player& player = request.player;
  const auto prices = [&](const char* key) { return round.definition.GetSFSArray(key).Ints(); };

  // On a copy, so that a price that cannot be paid leaves the round as it was.
  DiceRound moved = round;
  if (request.command == "FirstRoll") {
    moved.FirstRoll();
  } else if (request.command == "Roll") {
    moved.Roll(DiceIndices(request));
    request.reply.PutSFSArray("dices", moved.DiceRecords());
  } else if (request.command == "HotDiceRoll") {
    moved.HotDiceRoll();
    // The count goes up on the copy and reaches the round with the assignment at the end.
    CountHotDice(player, moved);
    request.reply.PutSFSObject("round", moved.Record());
  } else if (request.command == "ResetRound") {
    moved.Reset();
    Pay(player, prices("reset_round_cost_ids"), "unlimitedResetRound");
    request.reply.PutSFSObject("round", moved.Record());
  } else if (request.command == "Untumbik") {
    moved.Untumbik();
    // The prices come from the old round: moved has already counted this untumbik and would name
    // the next rung.
    Pay(player, round.UntumbikPrices(), "unlimitedUntumbik");
    request.reply.PutSFSArray("dices", moved.DiceRecords());
  } else if (request.command == "ExtraDiceTransaction") {
    moved.BuyExtraDie();
    Pay(player, prices("extra_dice_cost_ids"), "unlimitedExtraDice");
    request.reply.PutNull("success");
  } else {
    const int dieIndex = request.params.FindInt("dice_index").value_or(-1);
    moved.RollExtraDie(dieIndex);
    request.reply.PutSFSObject("dice", moved.DieRecord(dieIndex));
  }
  round = moved;
}

DiceRound::Outcome DiceExtension::PlayBank(Request& request, DiceRound& round) {
  const DiceRound::Outcome outcome = round.Bank(DiceIndices(request));
  // Raises the round's gameHotDice, so it has to happen before Next() copies that count.
  if (outcome.hotDice) CountHotDice(request.player, round);
  return outcome;
}

int DiceExtension::FinishGame(Player& player, int score) {
  FinishedGame game{player, score};
  // The listeners get the game by reference and may set its piggyReward, which stays 0 otherwise.
  standIn.games.Finished.Raise(game);
  return game.piggyReward;
}

// Every mode's games count, as in the total.
void DiceExtension::CountHotDice(Player& player, DiceRound& round) {
  player.CountStatistic("total_hot_dices");
  player.RecordStatistic("normal_game_max_hot_dice_count", ++round.gameHotDice);
  standIn.games.HotDice.Raise(player);
}

}  // namespace standin
