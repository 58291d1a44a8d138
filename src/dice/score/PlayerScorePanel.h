#pragma once

#include "app/player/Avatar.h"
#include "dice/score/RealtimePlayerTimer.h"
#include "dice/score/RoundItem.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/ScrollView.h"

// One player's rounds and total; in a realtime match also the turn's time and the timeouts.
class PlayerScorePanel : public Component {
  Q_OBJECT
  TEMPLATED(PlayerScorePanel)

 public:
  REF(QQmlComponent, roundItemTemplate)
  REF(ScrollView, roundScroll)
  REF(Label, totalScoreText)
  REF(QQuickItem, turnBlockCanvas)
  REF(Avatar, playerAvatar)
  OPTIONAL_REF(RealtimePlayerTimer, playerTimer)
  REF(Burst, scoreParticle)
  REFS(Animator, timeoutIcons)
  REF(Animator, claimHotDiceAnimator)
  REF(Burst, hotDiceBonusClaimParticle)
  VALUE(bool, isRival, false)
  // Claimed, and not yet part of any round.
  STATE(int, hotDiceBonus, 0)

  // A plain board.
  void Init(int roundCount);
  // A board whose rounds have multipliers.
  void Init(int roundCount, int multiplierBeginAmount, int multiplierStep);
  // A realtime board.
  void Init(int roundCount, int timeoutLimit);
  // Fills the board with the finished rounds of a game in progress.
  void Init(const std::vector<Round>& rounds);
  void SetRound(const Round& round);

  // None once every round is played.
  RoundItem* CurrentRound() const { return roundItems.value(roundIndex); }
  const QList<RoundItem*>& Rounds() const { return roundItems; }
  int RoundIndex() const { return roundIndex; }
  void SetRoundIndex(int index);
  void IncrementRound() { SetRoundIndex(roundIndex + 1); }
  int TotalScore() const;

  // The feedback of a bank.
  void AddScoreEffect();
  void ToggleTurn(bool yourTurn);
  void SetProfile(const ProfilePtr& shown);
  const ProfilePtr& GetProfile() const { return profile; }

  void SetTimeValue(double value) { playerTimer->SetTimeValue(value); }
  void TurnOffTimer();
  void UpdateTimeout(int timeoutCount);

  void AddHotDiceBonus(int bonus);
  void AddRivalHotDiceBonus(int bonus);
  void AddBonusToScore();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  RoundItem* AddRoundItem();
  void RefreshTotal();
  void ShowClaim(int bonus);
  void AutoScrollScoreBoard();
  // The least scrolled position at which that round is wholly in view.
  double PositionShowing(int index) const;

  ProfilePtr profile;
  int roundIndex = 0;
  bool isGameJustStarted = false;
  int maxTimeoutCount = 0;
  double scoreboardBasePosition = 1;
  QList<RoundItem*> roundItems;
  Tweener turnFade;
};
