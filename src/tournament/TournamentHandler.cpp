/*
 * Sends tournament requests and raises an event for each kind of reply. Leaderboard requests are
 * queued by tournament id so that replies can be matched to them in turn. Replies about free plays
 * are stored in TournamentManager first and announced afterwards, so a listener that looks there
 * finds the new records.
 */
#include "tournament/TournamentHandler.h"

void TournamentHandler::Initialize() {
  RequestHandler::Initialize();
  leaderboardsAsked.clear();
  AddReader("LeaderBoard", &TournamentHandler::ReadLeaderboard);
  // The content of the reply is ignored; its arrival alone raises the event.
  AddReader("GetReward", [this](const SFSObject&) { RewardReceive.Raise(); });
  AddReader("GetTournamentFreePlays", &TournamentHandler::ReadFreePlays);
  AddReader("GetTournamentFreePlayed", &TournamentHandler::ReadFreePlayed);
}

void TournamentHandler::GetTournamentFreePlays() {
  CreateCommand("GetTournamentFreePlays");
  Send();
}

void TournamentHandler::GetLeaderBoard(int tournamentId) {
  leaderboardsAsked.push_back(tournamentId);
  Ask("LeaderBoard", tournamentId);
}

void TournamentHandler::Ask(const QString& command, int tournamentId) {
  CreateCommand(command);
  sFSObject.PutInt("tournament_id", tournamentId);
  Send();
}

void TournamentHandler::ReadLeaderboard(const SFSObject& response) {
  std::optional<int> asked;
  // With 7 and 9 asked, the first reply is raised with 7 and the next with 9. The id leaves the
  // queue before the event, so a listener may ask for another leaderboard at once.
  if (!leaderboardsAsked.empty()) {
    asked = leaderboardsAsked.front();
    leaderboardsAsked.pop_front();
  }
  OnLeaderboardReceived.Raise(asked, response.GetSFSArray("leaderboard").Map(&LeaderboardUser::New),
                              response.ContainsKey("has_resume"), response.ContainsKey("has_reward"));
}

void TournamentHandler::ReadFreePlays(const SFSObject& response) {
  const auto plays = response.FindSFSArray("last_free_plays");
  // A reply without the list changes nothing and raises nothing.
  if (!plays) return;
  const auto records = plays->Map(&UserTournamentFreePlay::New);
  TournamentManager::SetUserTournamentFreePlay(records);
  TournamentFreePlaysReceive.Raise(records);
}

void TournamentHandler::ReadFreePlayed(const SFSObject& response) {
  const auto play = response.FindSFSObject("last_free_played");
  if (!play) return;
  const auto record = UserTournamentFreePlay::New(*play);
  TournamentManager::SetUserTournamentFreePlay(record);
  TournamentFreePlayedReceive.Raise(record);
}
