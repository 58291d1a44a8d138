/*
 * Runs the tournaments: takes the entry price, keeps scores, builds leaderboards and hands out
 * prizes. What a player has done in a tournament lies in one entry of the player's state, under
 * the tournament's id, and goes through Entry and SaveEntry. Standings are not stored but worked
 * out anew from the scores for each leaderboard and prize. Start must have put the kept times into
 * the catalogue before IsOver can judge a tournament from an earlier launch.
 */
#include "standin/extensions/TournamentExtension.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int topRows = 20;
constexpr int neighbourRows = 4;

// The end rank is exclusive: a prize with rank 4 and end_rank 11 goes to ranks 4 to 10. Without
// end_rank it covers its first rank alone, and -1 leaves it open to the last rank.
bool Covers(const SFSObject& prize, int rank) {
  const int first = prize.GetInt("rank");
  const int end = prize.FindInt("end_rank").value_or(first + 1);
  return rank >= first && (end == -1 || rank < end);
}

}  // namespace

TournamentExtension::TournamentExtension(StandIn& standIn) : Extension(standIn, "Tournament") {
  On("LeaderBoard", &TournamentExtension::SendLeaderboard);
  On("GetReward", &TournamentExtension::GetReward);
  On("GetTournamentFreePlays", &TournamentExtension::GetFreePlays);
  On("GetTournamentFreePlayed", &TournamentExtension::GetFreePlayed);
}

// The catalogue's times count from the launch. The first launch's are kept, so that tournaments end and pay
// their prizes across restarts.
void TournamentExtension::Start() {
  constexpr auto table = "tournament_array";
  SFSObject times = SharedState().GetSFSObject("times");
  for (const SFSObject& row : catalogue.Rows(table)) {
    const int id = row.GetInt("id");
    const QString key = QString::number(id);
    // A row seen at an earlier launch gets its old times back. One that is new to the catalogue
    // has its present times kept from now on.
    if (const auto kept = times.FindSFSObject(key)) {
      catalogue.EditRow(table, id, *kept);
    } else {
      times.PutSFSObject(key, SFSObject()
                                  .PutLong("start_time", row.GetLong("start_time"))
                                  .PutLong("finish_time", row.GetLong("finish_time")));
    }
  }
  // The additions were made to a local object, so they last only once it is put back.
  SharedState().PutSFSObject("times", times);
}

void TournamentExtension::ChargeEntry(Player& player, const SFSObject& game, bool takesTicket) {
  const auto id = game.FindInt("tournament_id");
  const SFSObject tournament = id ? TournamentRow(*id) : SFSObject();
  // A game that names no tournament skips this check and goes on to its own price.
  RefuseUnless(!id || (Now() >= tournament.GetLong("start_time") && !IsOver(*id)),
               "the tournament is not running");
  if (takesTicket && player.HasUnlimited("unlimitedTicket")) return;

  // Without an id the tournament row is empty, so an interval is found only when there is an id to
  // dereference.
  if (const auto interval = tournament.FindLong("free_entrance_interval")) {
    SFSObject entry = Entry(player, *id);
    // With an interval of 500 and the last free entry at 1000, the next one is free from 1500 on.
    // Taking it restarts the interval and returns before anything is charged.
    if (entry.GetLong("free_played") + *interval <= Now())
      return SaveEntry(player, *id, entry.PutLong("free_played", Now()));
  }
  // The tournament's price goes before the game's. If the chosen row has none, the entry costs
  // nothing.
  const SFSObject& priced = tournament.ContainsKey("play_cost_id") ? tournament : game;
  if (const auto price = priced.FindInt("play_cost_id")) player.Charge(*price);
}

void TournamentExtension::PostBestScore(Player& player, int tournamentId, int score) {
  // Adds only the improvement: with 300 on the board, a game of 450 adds 150 and one of 200 adds
  // 0.
  AddScore(player, tournamentId, std::max(0, score - Score(player, tournamentId).value_or(0)));
}

void TournamentExtension::AddScore(Player& player, int tournamentId, int points) {
  // For a bot without a posted score the points go on top of its made-up one, and the sum is then
  // saved as posted.
  if (!IsOver(tournamentId)) SetScore(player, tournamentId, Score(player, tournamentId).value_or(0) + points);
}

void TournamentExtension::SetResumable(Player& player, int tournamentId, bool resumable) {
  SaveEntry(player, tournamentId, Entry(player, tournamentId).PutBool("resumable", resumable));
}

void TournamentExtension::SetScore(Player& player, int tournamentId, int score) {
  SaveEntry(player, tournamentId, Entry(player, tournamentId).PutInt("score", score));
}

// A posted score goes before a made-up one. A person who has posted none has no score at all,
// which keeps them out of the standings.
std::optional<int> TournamentExtension::Score(Player& player, int tournamentId) const {
  if (const auto posted = Entry(player, tournamentId).FindInt("score")) return posted;
  return player.isBot ? RivalScore(player, tournamentId) : std::nullopt;
}

SFSArray TournamentExtension::Leaderboard(Player& player, int tournamentId) const {
  const std::vector<Standing> standings = Standings(tournamentId);
  const int ownRank = RankOf(player, standings);
  SFSArray rows;
  int rank = 0;
  for (const Standing& standing : standings) {
    // A player ranked 30th sees rows 1 to 20 and 26 to 34. One without a score has rank 0, which
    // is near no row past the 20th, and so sees the top rows only. The rank must be counted before
    // a row is skipped.
    if (++rank > topRows && std::abs(rank - ownRank) > neighbourRows) continue;
    rows.AddSFSObject(standing.player->ProfileRecord().PutInt("score", standing.score).PutLong("rank", rank));
  }
  return rows;
}

void TournamentExtension::SendLeaderboard(Request& request) {
  const int id = request.params.GetInt("tournament_id");
  request.reply.PutSFSArray("leaderboard", Leaderboard(request.player, id));
  // Both marks count by their presence and carry no value. A saved resumable flag is no longer
  // told once the tournament is over.
  if (!IsOver(id) && Entry(request.player, id).GetBool("resumable")) request.reply.PutNull("has_resume");
  if (UnclaimedPrize(request.player, id)) request.reply.PutNull("has_reward");
}

void TournamentExtension::GetReward(Request& request) {
  const int id = request.params.GetInt("tournament_id");
  const auto prize = UnclaimedPrize(request.player, id);
  // This also stops a second claim, since UnclaimedPrize finds nothing once the entry is marked as
  // claimed below.
  RefuseUnless(prize.has_value(), "no prize is waiting");
  request.player.Grant(*prize);
  SaveEntry(request.player, id, Entry(request.player, id).PutBool("claimed", true));
}

void TournamentExtension::GetFreePlays(Request& request) {
  SFSArray plays;
  // The keys of the player's state are tournament ids as text. Entries that hold only a score or a
  // flag yield no free play.
  for (const QString& id : State(request.player).GetKeys())
    if (const auto play = FreePlay(request.player, id.toInt())) plays.AddSFSObject(*play);
  request.reply.PutSFSArray("last_free_plays", plays);
}

void TournamentExtension::GetFreePlayed(Request& request) {
  if (const auto play = FreePlay(request.player, request.params.GetInt("tournament_id")))
    request.reply.PutSFSObject("last_free_played", *play);
}

// The rivals stand in another order in each tournament, closer together towards the bottom.
std::optional<int> TournamentExtension::RivalScore(const Player& rival, int tournamentId) const {
  const auto field = catalogue.FindRow("tournament_rivals", tournamentId);
  // Rivals exist only in tournaments with a row of their own, and show no score before the start.
  if (!field || Now() < TournamentRow(tournamentId).GetLong("start_time")) return std::nullopt;
  constexpr int places = 41;  // a prime above the number of rivals, so that no two share a place
  // The factor runs from 2 to 40, so it is never a multiple of 41. Rival 7 in tournament 5 gets
  // the factor 7 and the place 49 % 41 = 8.
  const int place = rival.id * (tournamentId % (places - 2) + 2) % places;
  const double share = 1 - std::sqrt(static_cast<double>(place) / places);
  const int step = field->GetInt("step");
  // Rounds down to whole steps and adds one, so that no rival stands at 0. Place 8 has a share of
  // about 0.558: with a top score of 1000 and a step of 10 that gives 558, then 55 + 1 steps, then
  // 560.
  return (static_cast<int>(field->GetInt("top_score") * share) / step + 1) * step;
}

std::vector<TournamentExtension::Standing> TournamentExtension::Standings(int tournamentId) const {
  std::vector<Standing> standings;
  for (Player& player : store.players)
    if (const auto score = Score(player, tournamentId)) standings.push_back({&player, *score});
  // The sort is stable, so of two equal scores the player who comes first in the store ranks
  // higher.
  std::ranges::stable_sort(standings, std::greater(), &Standing::score);
  return standings;
}

// Ranks start at 1, and 0 means that the player has no score. Players are compared by address, so
// the argument must be the store's own object and not a copy.
int TournamentExtension::RankOf(const Player& player, const std::vector<Standing>& standings) {
  const auto own = std::ranges::find(standings, &player, &Standing::player);
  return own == standings.end() ? 0 : static_cast<int>(own - standings.begin()) + 1;
}

std::optional<int> TournamentExtension::UnclaimedPrize(Player& player, int tournamentId) const {
  // Prizes wait for the finish, because until then AddScore can still move the ranks.
  if (!IsOver(tournamentId) || Entry(player, tournamentId).GetBool("claimed")) return std::nullopt;
  const int rank = RankOf(player, Standings(tournamentId));
  // The first prize that covers the rank wins, so the order of the rows matters if their ranges
  // overlap.
  for (const SFSObject& prize : TournamentRow(tournamentId).GetSFSArray("tournament_rewards").Objects())
    if (Covers(prize, rank)) return prize.GetInt("reward_id");
  return std::nullopt;
}

std::optional<SFSObject> TournamentExtension::FreePlay(Player& player, int tournamentId) const {
  const auto played = Entry(player, tournamentId).FindLong("free_played");
  if (!played) return std::nullopt;
  return SFSObject().PutInt("tournament_id", tournamentId).PutLong("free_played", *played);
}

SFSObject TournamentExtension::Entry(Player& player, int tournamentId) const {
  return State(player).GetSFSObject(QString::number(tournamentId));
}

// Replaces the whole entry. Callers start from Entry and change one field, or else they would lose
// the score, the free play or the claimed mark.
void TournamentExtension::SaveEntry(Player& player, int tournamentId, const SFSObject& entry) {
  State(player).PutSFSObject(QString::number(tournamentId), entry);
}

}  // namespace standin
