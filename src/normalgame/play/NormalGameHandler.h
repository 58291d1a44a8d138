#pragma once

#include "dice/protocol/SoloGameHandler.h"
#include "normalgame/model/UserGame.h"
#include "platform/runtime/Task.h"

// The normal game's requests. While the tutorial runs, its script answers them instead of the server.
class NormalGameHandler : public SoloGameHandler {
 public:
  struct Commands : GameHandler::Commands {
    static constexpr auto GetUserGame = "GetUserGame";
  };

  QString Name() const override { return "NormalGame"; }
  void Initialize() override;

  void GetUserGame(int tournamentId, bool newGame) {
    RequestGame(Commands::GetUserGame, tournamentId, newGame);
  }

  Event<UserGame> GetUserGameReceive;
  // With the piggy bank's share.
  Event<int> GameFinished;
  // With the total, first of all at every bank.
  Event<int> UpdateCheckpoint;

 private:
  void Send() override;
  Task AnswerFromScript();
  void GetUserGameReceived(const SFSObject& response);
  void BankReceived(const SFSObject& response) override;
};
