/*
 * Adds the tournament to every request and turns the answers of the single-player modes into
 * events. Different answers end in the same RollReceive, so a subscriber can draw dice without
 * knowing which command brought them.
 */
#include "dice/protocol/SoloGameHandler.h"

#include "dice/rules/Round.h"

void SoloGameHandler::RequestGame(const QString& command, int tournament, bool newGame) {
  // Must precede CreateCommand, which already writes this id into the request.
  tournamentId = tournament;
  CreateCommand(command);
  // A flag without a value.
  if (newGame) sFSObject.PutNull("new_game");
  Send();
}

void SoloGameHandler::ReadLeaderboard(const SFSObject& response) {
  if (response.ContainsKey("leaderboard") && LeaderboardReceive.HasSubscribers())
    LeaderboardReceive.Raise(response.GetSFSArray("leaderboard").Map(&LeaderboardUser::New));
}

void SoloGameHandler::ReadNextRound(const SFSObject& response) {
  // The banked score goes out before the events that open the next round.
  BankReceive.Raise(response.GetInt("score"), response.GetInt("total_score"));
  ResetRoundReceived(response);
}

void SoloGameHandler::CreateCommand(const QString& command) {
  GameHandler::CreateCommand(command);
  sFSObject.PutInt("tournament_id", tournamentId);
}

void SoloGameHandler::RollReceived(const SFSObject& response) {
  RollReceive.Raise(response.GetSFSArray("dices").Map(&Dice::Create));
}

void SoloGameHandler::HotDiceRollReceived(const SFSObject& response) {
  RollReceive.Raise(Round::Create(response.GetSFSObject("round")).dices);
}

void SoloGameHandler::ResetRoundReceived(const SFSObject& response) {
  // Read before the first event, so a round that fails to parse raises no reset.
  const Round round = Round::Create(response.GetSFSObject("round"));
  ResetRoundReceive.Raise();
  RollReceive.Raise(round.dices);
  ReadLeaderboard(response);
}

void SoloGameHandler::UntumbikReceived(const SFSObject& response) {
  UntumbikReceive.Raise();
  RollReceived(response);
}
