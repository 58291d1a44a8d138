#pragma once

#include "app/player/LeaderboardUser.h"
#include "dice/protocol/GameHandler.h"

// What the single-player modes share: every request names its tournament, and the rolls are answered alike.
class SoloGameHandler : public GameHandler {
 public:
  Event<std::vector<LeaderboardUser>> LeaderboardReceive;
  Event<> FirstRollReceive;
  // Also with the dice after hot dice, an untumbik, a reset or a bank.
  Event<std::vector<Dice>> RollReceive;
  // Also when a bank opens the next round.
  Event<> ResetRoundReceive;
  Event<> UntumbikReceive;
  // The round's score and the total, for a bank that does not end the game.
  Event<int, int> BankReceive;

 protected:
  // Sends the command that loads or begins a game. Later commands carry the same tournament.
  void RequestGame(const QString& command, int tournament, bool newGame);
  void ReadLeaderboard(const SFSObject& response);
  // For a bank that does not end the game.
  void ReadNextRound(const SFSObject& response);

  void CreateCommand(const QString& command) override;
  void FirstRollReceived(const SFSObject&) override { FirstRollReceive.Raise(); }
  void RollReceived(const SFSObject& response) override;
  void HotDiceRollReceived(const SFSObject& response) override;
  void ResetRoundReceived(const SFSObject& response) override;
  void UntumbikReceived(const SFSObject& response) override;

 private:
  int tournamentId = 0;
};
