#pragma once

#include <deque>
#include <optional>

#include "app/link/RequestHandler.h"
#include "app/player/LeaderboardUser.h"
#include "tournament/model/TournamentManager.h"

// Fetches leaderboards and free plays, and claims a finished tournament's prize.
class TournamentHandler : public RequestHandler {
 public:
  QString Name() const override { return "Tournament"; }
  void Initialize() override;

  void GetLeaderBoard(int tournamentId);
  void GetReward(int tournamentId) { Ask("GetReward", tournamentId); }
  void GetTournamentFreePlays();
  void GetTournamentFreePlayed(int tournamentId) { Ask("GetTournamentFreePlayed", tournamentId); }

  // The tournament asked for (none for a reply nobody asked for), the rows, whether a game can be
  // resumed, and whether a prize waits.
  Event<std::optional<int>, std::vector<LeaderboardUser>, bool, bool> OnLeaderboardReceived;
  Event<> RewardReceive;
  Event<std::vector<UserTournamentFreePlay>> TournamentFreePlaysReceive;
  Event<UserTournamentFreePlay> TournamentFreePlayedReceive;

 private:
  void Ask(const QString& command, int tournamentId);
  void ReadLeaderboard(const SFSObject& response);
  void ReadFreePlays(const SFSObject& response);
  void ReadFreePlayed(const SFSObject& response);

  // A reply does not say whose leaderboard it holds, and the server answers in turn: each reply
  // belongs to the oldest request still unanswered.
  std::deque<int> leaderboardsAsked;
};
