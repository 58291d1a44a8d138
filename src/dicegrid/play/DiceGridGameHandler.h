#pragma once

#include "dice/protocol/SoloGameHandler.h"
#include "dicegrid/model/UserDiceGridGame.h"

// The dice grid's requests.
class DiceGridGameHandler : public SoloGameHandler {
 public:
  struct Commands : GameHandler::Commands {
    static constexpr auto GetUserDiceGridGame = "GetUserDiceGridGame";
    static constexpr auto Revive = "Revive";
    static constexpr auto GiveUp = "GiveUp";
  };

  QString Name() const override { return "DiceGridGame"; }
  void Initialize() override;

  void GetUserGame(int tournamentId, bool newGame) {
    RequestGame(Commands::GetUserDiceGridGame, tournamentId, newGame);
  }
  void BankDiceGrid(const std::vector<int>& diceIndices, int gridIndex, int score, int totalScore);
  void Revive() { SendCommand(Commands::Revive); }
  void GiveUp() { SendCommand(Commands::GiveUp); }

  Event<UserDiceGridGame> UserDiceGridGameReceived;
  // Whether the run is won, and the piggy bank's share.
  Event<bool, int> GameFinished;
  // A bank has ended the run unless the player buys the revive of that index.
  Event<int> ShouldReviveReceive;
  // With the index of the next revive.
  Event<int> ReviveReceive;

 private:
  void UserGameReceived(const SFSObject& response);
  void BankReceived(const SFSObject& response) override;
  void ReviveReceived(const SFSObject& response);
  void GiveUpReceived(const SFSObject& response);
  void ReadEnding(const SFSObject& response);
};
