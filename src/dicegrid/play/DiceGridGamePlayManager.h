#pragma once

#include "dice/help/TutorialInfoDialog.h"
#include "dice/progression/HotDiceProgressController.h"
#include "dicegrid/dialogs/DiceGridReviveDialog.h"
#include "dicegrid/panels/RivalTargetItem.h"
#include "dicegrid/play/DiceGridPlayer.h"
#include "tournament/LeaderboardMap.h"
#include "tournament/pages/TournamentEndPage.h"
#include "tournament/pages/TournamentStartPage.h"

// Runs the DiceGrid scene: one run, from its start page to its end page.
class DiceGridGamePlayManager : public BaseGamePlayManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto DICE_GRID_TUTORIAL_KEY = "dice_grid_tutorial_shown";

  REF(PlayerGridRoundItem, playerRoundItem)
  REF(DiceGridBoardManager, gridBoardManager)
  REF(DiceGridUserCard, playerCard)
  REF(RivalTargetItem, rivalItem)
  REF(TournamentStartPage, tournamentStartPage)
  REF(TournamentEndPage, tournamentEndPage)
  REF(DiceGridReviveDialog, reviveDialog)
  REF(TutorialInfoDialog, diceGridTutorial)
  REF(HotDiceProgressController, hotDiceProgressController)
  // Between the boxes and the dice, where asking for a box hides neither.
  REF(QQuickItem, toastPlace)

 private:
  void OnStarted() override;
  void OnDestroyed() override { player.Dispose(); }

  void UserGameReceived(const UserDiceGridGame& userGame);
  void OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows);
  void QueueIntroduction();
  Task CheckForBombTween();
  bool HasRevive(int reviveIndex) const;
  Task OnShouldReviveReceive(int reviveIndex);
  void OfferRevive(int reviveIndex, DialogShowOption option);
  void OnGameFinished(bool won, int piggyReward);
  void OnPowerupInfoClicked();

  User& user = Shared<User>();
  DiceGridGameHandler& gridGameHandler = Shared<DiceGridGameHandler>();
  DiceGridGamePtr diceGridGame;
  TournamentPtr tournament;
  DiceGridPlayer player{gridGameHandler};
  std::optional<LeaderboardMap> leaderboardMap;
  // The player's row before this run, which a high score must beat.
  std::optional<LeaderboardUser> startUserLeaderboard;
};
