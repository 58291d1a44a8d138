#pragma once

#include "dice/progression/HotDiceProgressController.h"
#include "normalgame/checkpoints/CheckpointController.h"
#include "normalgame/model/NormalGame.h"
#include "normalgame/play/NormalGameNavbar.h"
#include "normalgame/play/NormalPlayer.h"
#include "tournament/LeaderboardMap.h"
#include "tournament/ingame/InGameLeaderboard.h"
#include "tournament/pages/TournamentEndPage.h"
#include "tournament/pages/TournamentStartPage.h"

// Runs the Game scene: one normal game, or the tutorial, from its start page to its end page.
class NormalGameplayManager : public BaseGamePlayManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(InGameLeaderboard, leaderboard)
  REF(TournamentStartPage, tournamentStartPage)
  REF(TournamentEndPage, tournamentEndPage)
  REF(NormalGameNavbar, gameNavbar)
  REF(HotDiceProgressController, hotDiceProgressController)
  REFS(CheckPointView, checkPointsView)

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void SetUpBoard();

  void UserGameReceived(const UserGame& userGame);
  void OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows);
  void OnGameFinished(int piggyReward);
  ResourceListPtr ReportReachedCheckPoints() const;
  Routine WaitForFinish();
  void TournamentFinished() const;

  User& user = Shared<User>();
  NormalGameHandler& normalGameHandler = Shared<NormalGameHandler>();
  NormalGamePtr normalGame;
  TournamentPtr tournament;
  NormalPlayer player{normalGameHandler};
  std::optional<CheckpointController> checkpointController;
  std::optional<LeaderboardMap> leaderboardMap;
  // The player's row before this game, which a high score must beat.
  std::optional<LeaderboardUser> startUserLeaderboard;
};
