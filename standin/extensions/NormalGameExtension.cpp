/*
 * Plays a fixed number of dice rounds in a tournament and adds up their scores. GetUserGame begins
 * or resumes a game; OnMove and Bank load it from the player's state, play on that copy and save
 * it, so a refusal before Save keeps the stored game. The bank of the last round goes to Finish
 * instead, which pays the result and deletes the saved game. The scores come from the client, and
 * Bank refuses those that don't agree with the dice.
 */
#include "standin/extensions/NormalGameExtension.h"

#include "standin/StandIn.h"
#include "standin/extensions/TournamentExtension.h"

namespace standin {
namespace {

int TournamentId(const SFSObject& holder) { return holder.GetInt("tournament_id"); }

}  // namespace

// The total is not stored but summed from the closed rounds, so the open round counts only after
// Bank has added its record.
int NormalGameExtension::Game::TotalScore() const {
  int total = 0;
  for (const SFSObject& closed : closedRounds.Objects()) total += closed.GetInt("score");
  return total;
}

// Changes by one step per round: a start of 1 and a step of 2 give 1 + 2 * 2 = 5 at index 2. A
// missing start counts as 1, and a negative step can't take the result below 1.
int NormalGameExtension::Game::Multiplier() const {
  const int start = entry.FindInt("combo_multiplier_start").value_or(1);
  return std::max(1, start + round.index * entry.GetInt("combo_multiplier_step"));
}

NormalGameExtension::NormalGameExtension(StandIn& standIn) : DiceExtension(standIn, "NormalGame") {
  On("GetUserGame", &NormalGameExtension::GetUserGame);
  On("Bank", &NormalGameExtension::Bank);
}

NormalGameExtension::Game NormalGameExtension::Load(Player& player, int tournamentId) const {
  const auto saved = State(player).FindSFSObject(QString::number(tournamentId));
  RefuseUnless(saved.has_value(), "no game is in progress");
  const SFSObject entry = Entry(tournamentId);
  return {.id = saved->GetInt("id"),
          .entry = entry,
          .closedRounds = saved->GetSFSArray("rounds"),
          .round = DiceRound::FromSaved(Definition(entry), dice, saved->GetSFSObject("round")),
          .hadTumbik = saved->GetBool("had_tumbik")};
}

void NormalGameExtension::GetUserGame(Request& request) {
  Player& player = request.player;
  const int tournamentId = TournamentId(request.params);
  // A game is resumed only if one is saved and the client did not send "new_game"; otherwise Begin
  // charges the entry again and replaces what was saved.
  const bool resumes =
      !request.params.ContainsKey("new_game") && State(player).ContainsKey(QString::number(tournamentId));
  const Game game = resumes ? Load(player, tournamentId) : Begin(player, tournamentId);
  request.reply.PutSFSObject("user_game", SFSObject()
                                              .PutInt("id", game.id)
                                              .PutInt("normal_game_id", game.entry.GetInt("id"))
                                              .PutSFSArray("rounds", game.closedRounds)
                                              .PutSFSObject("current_round", game.round.Record()));
  request.reply.PutSFSArray("leaderboard", Tournaments().Leaderboard(player, tournamentId));
}

void NormalGameExtension::OnMove(Request& request) {
  Game game = Load(request.player, TournamentId(request.params));
  PlayMove(request, game.round);
  Save(request.player, game);
}

void NormalGameExtension::Bank(Request& request) {
  Player& player = request.player;
  const int tournamentId = TournamentId(request.params);
  Game game = Load(player, tournamentId);
  const DiceRound::Outcome outcome = PlayBank(request, game.round);
  const int score = request.params.GetInt("score");
  // Taken before the round is closed, because TotalScore includes the round from then on and
  // PayCheckPoints needs both totals.
  const int totalBefore = game.TotalScore();
  const int total = totalBefore + score;
  RefuseUnless(outcome.Agrees(score, game.Multiplier()),
               QString("the round scores %1, not %2").arg(outcome.points * game.Multiplier()).arg(score));
  RefuseUnless(request.params.GetInt("total_score") == total, QString("the total is %1").arg(total));

  game.closedRounds.AddSFSObject(game.round.ClosedRecord(score));
  // Once set, the mark stays for the rest of the game, since Finish judges the game as a whole.
  game.hadTumbik = game.hadTumbik || outcome.tumbik;
  PayCheckPoints(player, game, totalBefore);
  Tournaments().PostBestScore(player, tournamentId, total);
  request.reply.PutInt("total_score", total);
  // With a "round_count" of 5 the fifth bank ends the game, and no sixth round is opened or saved.
  if (game.closedRounds.Size() == game.round.definition.GetInt("round_count")) return Finish(request, game);

  game.round = game.round.Next();
  Save(player, game);
  request.reply.PutInt("score", score).PutSFSObject("round", game.round.Record());
  request.reply.PutSFSArray("leaderboard", Tournaments().Leaderboard(player, tournamentId));
}

NormalGameExtension::Game NormalGameExtension::Begin(Player& player, int tournamentId) {
  const SFSObject entry = Entry(tournamentId);
  // The charge goes first, so that one which throws leaves no game and no posted score.
  Tournaments().ChargeEntry(player, entry);
  Tournaments().PostBestScore(player, tournamentId, 0);
  Tournaments().SetResumable(player, tournamentId, true);
  const int id = SharedState().GetInt("games") + 1;
  SharedState().PutInt("games", id);
  const Game game{.id = id, .entry = entry, .closedRounds = {}, .round = DiceRound(Definition(entry), dice)};
  Save(player, game);
  return game;
}

// A check point pays when this bank carries the total up to it or past it. One at 1000 pays on a
// bank from 800 to 1200 but not on the next, which starts at 1200; a high bank can pay several.
// Ids without a catalogue row are skipped.
void NormalGameExtension::PayCheckPoints(Player& player, const Game& game, int totalBefore) {
  for (const int id : game.entry.GetSFSArray("check_points_ids").Ints()) {
    const auto checkPoint = catalogue.FindRow("check_points", id);
    if (checkPoint && totalBefore < checkPoint->GetInt("score") &&
        checkPoint->GetInt("score") <= game.TotalScore())
      player.Grant(checkPoint->GetInt("reward_id"));
  }
}

void NormalGameExtension::Finish(Request& request, const Game& game) {
  Player& player = request.player;
  const SFSObject& definition = game.round.definition;
  const bool won = game.TotalScore() >= definition.GetInt("win_score");
  // Reaching "win_score" exactly is a win. The definition may lack the earn id for either result,
  // and then nothing is granted.
  if (const auto earned = definition.FindInt(won ? "win_earn_id" : "lose_earn_id")) player.Grant(*earned);
  if (!game.hadTumbik) player.CountStatistic("normal_games_without_tumbik_count");
  State(player).RemoveElement(QString::number(TournamentId(game.entry)));
  Tournaments().SetResumable(player, TournamentId(game.entry), false);
  request.reply.PutNull("finished").PutInt("piggy_reward", FinishGame(player, game.TotalScore()));
}

// "round" holds the ToSaved form, from which Load rebuilds the round, while GetUserGame sends the
// client Record instead.
void NormalGameExtension::Save(Player& player, const Game& game) {
  State(player).PutSFSObject(QString::number(TournamentId(game.entry)),
                             SFSObject()
                                 .PutInt("id", game.id)
                                 .PutSFSArray("rounds", game.closedRounds)
                                 .PutSFSObject("round", game.round.ToSaved())
                                 .PutBool("had_tumbik", game.hadTumbik));
}

SFSObject NormalGameExtension::Entry(int tournamentId) const {
  return catalogue.Row("normal_game_array", tournamentId, "tournament_id");
}

SFSObject NormalGameExtension::Definition(const SFSObject& entry) const {
  return catalogue.Row("game_array", entry.GetInt("game_id"));
}

TournamentExtension& NormalGameExtension::Tournaments() const { return standIn.Get<TournamentExtension>(); }

}  // namespace standin
