#pragma once

#include "app/dialogs/Dialog.h"
#include "app/games/IGame.h"
#include "app/player/LeaderboardUser.h"
#include "app/player/UserCard.h"
#include "app/resources/ResourceListController.h"
#include "dice/progression/UserHotDiceProgression.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"
#include "shop/piggy/MiniPiggyEndGameController.h"

// Ends a tournament game: the score, a new record if it is one, the rewards and the way home.
class TournamentEndPage : public Dialog {
  Q_OBJECT
  TEMPLATED(TournamentEndPage)

 public:
  REF(Label, tournamentNameText)
  REF(UserCard, userCard)
  REF(Label, scoreText)
  REF(QQuickItem, particleObj)
  REF(QQuickItem, canvasGroup)
  REF(Animator, animator)
  REF(MiniPiggyEndGameController, miniPiggyEndGameController)
  REF(ResourceListController, resourceListController)
  REF(QQuickItem, rewardHolder)
  REF(Button, backToMenuButton)
  // What the game has put into the piggy bank.
  STATE(int, piggyReward, 0)

  void Initialize(const IGamePtr& played);
  // `userRow` is the player's row from before the game.
  void Initialize(const LeaderboardUser& userRow, int score, const ResourceListPtr& earned, int piggyShare);

 private:
  void OnCreated() override;
  void OnShow() override;

  void ScoreAnimation();
  void ShowHighScore();
  void ShowRewards();
  void OnHotDiceRewardClaimed(const std::vector<UserHotDiceProgressionPtr>& progressions);
  void Back();

  IGamePtr game;
  int resultScore = 0;
  LeaderboardUser leaderboardUser;
  ResourceListPtr rewards;
};
