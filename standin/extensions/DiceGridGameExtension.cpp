/*
 * Plays a game on a grid of boxes, with one saved run per player and tournament. Requests rebuild
 * a Run from the player's state, change that copy and save it, so a refusal before Save leaves the
 * stored run as it was. A bank that scores leads to the next round or, once the grid is complete,
 * to Finish; a bank of 0 marks the run lost until Revive is paid for or GiveUp ends it. The
 * tournament extension charges the entry, takes the best scores and supplies the leaderboard.
 */
#include "standin/extensions/DiceGridGameExtension.h"

#include "standin/StandIn.h"
#include "standin/extensions/TournamentExtension.h"

namespace standin {

SFSObject DiceGridGameExtension::Run::Record() const {
  return SFSObject()
      .PutInt("id", id)
      .PutInt("dice_grid_game_id", entry.GetInt("id"))
      .PutInt("score", score)
      .PutInt("revive_index", revives)
      .PutBool("has_opened_revive_dialog", lost)
      .PutSFSArray("played_scores", grid.PlayedScores())
      .PutSFSArray("rule_modifiers", grid.RuleModifiers())
      .PutSFSArray("rounds", closedRounds)
      .PutSFSObject("current_round", round.Record());
}

DiceGridGameExtension::DiceGridGameExtension(StandIn& standIn) : DiceExtension(standIn, "DiceGridGame") {
  On("GetUserDiceGridGame", &DiceGridGameExtension::GetUserDiceGridGame);
  On("Bank", &DiceGridGameExtension::Bank);
  On("Revive", &DiceGridGameExtension::Revive);
  On("GiveUp", &DiceGridGameExtension::GiveUp);
}

// The entry and the game definition are read from the catalogue again; only the run's own progress
// comes from the saved object. "current_round" must have the form that ToSaved gives it in Save,
// not that of Record.
DiceGridGameExtension::Run DiceGridGameExtension::Load(Player& player, int tournamentId) const {
  const auto saved = State(player).FindSFSObject(QString::number(tournamentId));
  RefuseUnless(saved.has_value(), "no run is in progress");
  const SFSObject entry = Entry(tournamentId);
  const SFSObject definition = catalogue.Row("game_array", entry.GetInt("game_id"));
  return {.id = saved->GetInt("id"),
          .entry = entry,
          .grid = Grid(entry, saved->GetSFSArray("rule_modifiers").Objects(),
                       saved->GetSFSArray("played_scores")),
          .round = DiceRound::FromSaved(definition, dice, saved->GetSFSObject("current_round")),
          .closedRounds = saved->GetSFSArray("rounds"),
          .score = saved->GetInt("score"),
          .revives = saved->GetInt("revive_index"),
          .lost = saved->GetBool("has_opened_revive_dialog")};
}

void DiceGridGameExtension::GetUserDiceGridGame(Request& request) {
  Player& player = request.player;
  const int tournamentId = request.params.GetInt("tournament_id");
  // The mere presence of "new_game" starts a new run, whatever its value, and that run takes the
  // place of an unfinished one. A lost run is loaded too, so that the client can go on to a
  // revive.
  const bool isNew =
      request.params.ContainsKey("new_game") || !State(player).ContainsKey(QString::number(tournamentId));
  const Run run = isNew ? Begin(player, tournamentId) : RunOf(request);
  request.reply.PutSFSObject("user_dice_grid_game", run.Record().PutInt("user_id", player.id))
      .PutSFSArray("leaderboard", Tournaments().Leaderboard(player, tournamentId));
}

void DiceGridGameExtension::OnMove(Request& request) {
  Run run = LiveRunOf(request);
  PlayMove(request, run.round);
  Save(request.player, run);
}

void DiceGridGameExtension::Bank(Request& request) {
  Run run = LiveRunOf(request);
  const int index = request.params.FindInt("grid_index").value_or(-1);
  RefuseUnless(run.grid.IsOpen(index), "that box is not open");
  const DiceRound::Outcome outcome = PlayBank(request, run.round);
  const Grid::Box& box = run.grid.boxes[index];
  // In this mode hot dice pays its bonus even when it is banked at once.
  const int points = outcome.points + (outcome.hotDice ? run.round.HotDiceBonus() : 0);
  // The dice needed depend on the box's current layer, and a bank with fewer saved dice is worth
  // 0. Otherwise 300 points with hot dice, a bonus of 1000 and a multiplier of 2 give (300 + 1000)
  // * 2 = 2600.
  const int score = outcome.savedDice < box.diceNeeded[box.layer] ? 0 : points * run.grid.Multiplier(index);
  run.score += score;
  // The client sends its own sums, and both must match before the run is saved.
  RefuseUnless(request.params.GetInt("score") == score && request.params.GetInt("total_score") == run.score,
               QString("the box scores %1 and the total is %2").arg(score).arg(run.score));

  run.grid.Bank(index, score);
  if (score == 0) {
    // The round is not closed here: Revive does that later, with 0 banked.
    run.lost = true;
    Save(request.player, run);
    request.reply.PutInt("revive_index", run.revives);
    return;
  }
  request.player.RecordStatistic("dice_grid_max_saved_dices_count", outcome.savedDice);
  Tournaments().PostBestScore(request.player, run.TournamentId(), run.score);
  if (run.grid.IsComplete()) return Finish(request, run, true);
  request.reply.PutInt("score", score).PutInt("total_score", run.score);
  OpenNextRound(request, run, score);
}

void DiceGridGameExtension::Revive(Request& request) {
  Run run = RunOf(request);
  const SFSArray prices = run.entry.GetSFSArray("revive_costs_ids");
  RefuseUnless(run.lost, "the run needs no revive");
  // The number of revives so far picks the price: with three prices the first revive pays entry 0,
  // and a fourth is refused.
  RefuseUnless(run.revives < prices.Size(), "no revive is left");
  request.player.Charge(prices.GetInt(run.revives));
  run.lost = false;
  request.reply.PutInt("next_revive_index", ++run.revives);
  OpenNextRound(request, run, 0);
}

DiceGridGameExtension::Run DiceGridGameExtension::Begin(Player& player, int tournamentId) {
  const SFSObject entry = Entry(tournamentId);
  // The charge goes first, so that one which throws leaves no new run, posted score or used id
  // behind.
  Tournaments().ChargeEntry(player, entry);
  Tournaments().PostBestScore(player, tournamentId, 0);
  Tournaments().SetResumable(player, tournamentId, true);
  const int id = SharedState().GetInt("runs") + 1;
  SharedState().PutInt("runs", id);

  std::vector<SFSObject> modifiers;
  // Each row is taken by value because the run's own ids are written into it; the modifiers are
  // numbered from 1 within the run.
  for (SFSObject row : catalogue.Rows("dice_grid_modifiers")) {
    if (row.GetInt("dice_grid_game_id") != entry.GetInt("id")) continue;
    row.PutInt("id", static_cast<int>(modifiers.size()) + 1).PutInt("user_dice_grid_game_id", id);
    modifiers.push_back(row);
  }
  const Run run{.id = id,
                .entry = entry,
                .grid = Grid(entry, modifiers),
                .round = DiceRound(catalogue.Row("game_array", entry.GetInt("game_id")), dice)};
  Save(player, run);
  return run;
}

DiceGridGameExtension::Run DiceGridGameExtension::RunOf(const Request& request) const {
  return Load(request.player, request.params.GetInt("tournament_id"));
}

DiceGridGameExtension::Run DiceGridGameExtension::LiveRunOf(const Request& request) const {
  Run run = RunOf(request);
  RefuseUnless(!run.lost, "the run waits for a revive");
  return run;
}

void DiceGridGameExtension::OpenNextRound(Request& request, Run& run, int banked) {
  // The closed record has to be taken before Next replaces the round.
  run.closedRounds.AddSFSObject(run.round.ClosedRecord(banked));
  run.round = run.round.Next();
  Save(request.player, run);
  request.reply.PutSFSObject("round", run.round.Record())
      .PutSFSArray("leaderboard", Tournaments().Leaderboard(request.player, run.TournamentId()));
}

void DiceGridGameExtension::Finish(Request& request, const Run& run, bool won) {
  Player& player = request.player;
  if (const auto earned = run.round.definition.FindInt(won ? "win_earn_id" : "lose_earn_id"))
    player.Grant(*earned);
  if (won) {
    player.CountStatistic("dice_grid_completed_games_count");
    request.reply.PutNull("won");
  }
  // The saved run and the resumable mark must go together, or the tournament would still offer a
  // run that Load refuses.
  State(player).RemoveElement(QString::number(run.TournamentId()));
  Tournaments().SetResumable(player, run.TournamentId(), false);
  request.reply.PutNull("finished").PutInt("piggy_reward", FinishGame(player, run.score));
}

// Stores the client's record, but with "current_round" swapped for the form that
// DiceRound::FromSaved reads back.
void DiceGridGameExtension::Save(Player& player, const Run& run) {
  State(player).PutSFSObject(QString::number(run.TournamentId()),
                             run.Record().PutSFSObject("current_round", run.round.ToSaved()));
}

SFSObject DiceGridGameExtension::Entry(int tournamentId) const {
  return catalogue.Row("dice_grid_game_array", tournamentId, "tournament_id");
}

TournamentExtension& DiceGridGameExtension::Tournaments() const { return standIn.Get<TournamentExtension>(); }

}  // namespace standin
