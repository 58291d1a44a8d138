/*
 * Asks the server for the win streak and stores the reply. Callers get no return value: the answer
 * reaches them through ValueChanged of the shared data, so they should subscribe before asking.
 */
#pragma once

#include "app/link/RequestHandler.h"
#include "realtime/streak/UserWinStreak.h"

// Fetches the win streak into Shared<UserWinStreakData>().
class WinStreakHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto GetUserWinStreak = "GetUserWinStreak";
  };

  QString Name() const override { return "WinStreak"; }

  void Initialize() override {
    RequestHandler::Initialize();
    AddReader(Commands::GetUserWinStreak,
              [](const SFSObject& response) { Shared<UserWinStreakData>().Read(response); });
  }

  void GetUserWinStreak() {
    CreateCommand(Commands::GetUserWinStreak);
    Send();
  }
};
