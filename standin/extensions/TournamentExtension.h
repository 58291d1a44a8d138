#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Entries, scores, leaderboards and prizes of the tournaments of every mode.
class TournamentExtension : public Extension {
 public:
  explicit TournamentExtension(StandIn& standIn);

  // `game` is a row of a mode's table; it may name a tournament and a price of its own.
  // A running unlimited ticket pays if `takesTicket`, else a free entrance that is due, else the price.
  // Throws Refusal when the tournament is not running or the player cannot pay.
  void ChargeEntry(Player& player, const SFSObject& game, bool takesTicket = true);
  // Each puts the player on the leaderboard, also with 0, and does nothing once the tournament is over.
  void PostBestScore(Player& player, int tournamentId, int score);
  void AddScore(Player& player, int tournamentId, int points);
  // Whether the leaderboard tells of an unfinished game.
  void SetResumable(Player& player, int tournamentId, bool resumable);

  // Whatever the tournament's state, and for a made-up rival too.
  void SetScore(Player& player, int tournamentId, int score);
  std::optional<int> Score(Player& player, int tournamentId) const;
  // The top rows and those round the player.
  SFSArray Leaderboard(Player& player, int tournamentId) const;

 private:
  struct Standing {
    Player* player;
    int score;
  };

  void Start() override;

  void SendLeaderboard(Request& request);
  void GetReward(Request& request);
  void GetFreePlays(Request& request);
  void GetFreePlayed(Request& request);

  SFSObject TournamentRow(int tournamentId) const { return catalogue.Row("tournament_array", tournamentId); }
  bool IsOver(int tournamentId) const { return Now() >= TournamentRow(tournamentId).GetLong("finish_time"); }
  std::optional<int> RivalScore(const Player& rival, int tournamentId) const;
  std::vector<Standing> Standings(int tournamentId) const;
  static int RankOf(const Player& player, const std::vector<Standing>& standings);
  std::optional<int> UnclaimedPrize(Player& player, int tournamentId) const;
  std::optional<SFSObject> FreePlay(Player& player, int tournamentId) const;

  SFSObject Entry(Player& player, int tournamentId) const;
  void SaveEntry(Player& player, int tournamentId, const SFSObject& entry);
};

}  // namespace standin
