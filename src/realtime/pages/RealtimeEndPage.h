/*
 * Declares the dialog that presents the end of a realtime match. Show is the public way in and
 * takes the result, the user, the game that was played and the rival. The outcome reaches the
 * animations as one number, the animator's "verdict", which closing the dialog sets back to
 * Pending.
 */
#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/player/UserCard.h"
#include "app/resources/ResourceListController.h"
#include "dice/progression/UserHotDiceProgression.h"
#include "realtime/model/RealtimeGame.h"
#include "realtime/protocol/RealtimeRecords.h"
#include "shop/piggy/MiniPiggyEndGameController.h"

class RealtimeRival;

// The scores, the winner and the rewards. It only lists these: the server has already paid them.
class RealtimeEndPage : public Dialog {
  Q_OBJECT
  TEMPLATED(RealtimeEndPage)

 public:
  // The animator gets these as plain integers: Pending is 0, Won 1, Lost 2 and Draw 3. Reordering
  // them, or inserting one before the end, changes the number sent for the same outcome.
  enum class Verdict { Pending, Won, Lost, Draw };
  Q_ENUM(Verdict)

  REF(UserCard, playerCard)
  REF(UserCard, rivalCard)
  REF(Label, playerScoreText)
  REF(Label, rivalScoreText)
  REF(Animator, animator)
  REF(MiniPiggyEndGameController, miniPiggyEndGameController)
  REF(ResourceListController, resourceListController)
  REF(QQuickItem, rewardHolder)
  REF(QQuickItem, particle)
  REF(Button, backButton)
  VALUE(double, winStreakRewardWaitTime, 6)

  void Show(const RealtimeGameResult& result, const User& user, const RealtimeGamePtr& played,
            const RealtimeRival& rival);

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override { ShowVerdict(Verdict::Pending); }

  void ShowScoreEffect();
  void SetWinState();
  void Reward();
  void ShowVerdict(Verdict verdict) { animator->SetInteger("verdict", static_cast<int>(verdict)); }
  void OnWinStreakRewardGained();
  void OnUserRewardsClaimed(const std::vector<UserHotDiceProgressionPtr>& progressions);
  void AddLater(const ResourceListPtr& reward, double seconds);
  void BackToMenu();

  RealtimeGameResult gameResult;
  RealtimeGamePtr game;
};
