/*
 * Shows the win streak in three settings: at rest on the home page, briefly during the search, and
 * with animation on the result page. Each panel listens to the shared streak while enabled and
 * receives new values in OnStreak, where it rebuilds its pips and reward. Asking the server
 * therefore needs no callback, since the reply comes back as a changed value. The result page also
 * hears of a completed streak, which switches it from adding a win to presenting the next streak.
 */
#include "realtime/streak/WinStreakPanel.h"

#include "app/analytics/AnalyticManager.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"
#include "realtime/protocol/RealtimeGameHandler.h"
#include "realtime/streak/WinStreakHandler.h"

namespace {

constexpr double popSeconds = 0.4;
constexpr double slideSeconds = 0.6;
constexpr double hiddenY = -400;

}  // namespace

void WinStreakProgressItem::AnimateShow() {
  // Shrunk before it becomes visible, so the full-size fill does not flash up before the
  // animation.
  fillObject->setScale(0);
  fillObject->setVisible(true);
  Tweens::Scale(this, fillObject, 1, popSeconds).Ease(QEasingCurve::OutBack);
}

void WinStreakProgressItem::ClearWinItem() { Tweens::Scale(this, fillObject, 0, popSeconds); }

void WinStreakPanel::OnEnabled() {
  Shared<UserWinStreakData>().ValueChanged.Subscribe(this,
                                                     [this](const std::optional<UserWinStreak>& streak) {
                                                       if (streak) OnStreak(*streak);
                                                     });
}

void WinStreakPanel::OnDisabled() { Shared<UserWinStreakData>().ValueChanged.Unsubscribe(this); }

void WinStreakPanel::Build(const UserWinStreak& streak, int filledCount) {
  // The list is emptied before the old pips are destroyed, so it does not hold dead pointers
  // meanwhile.
  for (WinStreakProgressItem* pip : std::exchange(winStreakProgressItemList, {})) Destroy(pip);
  for (int i = 0; i < streak.goalWinCount; ++i) {
    winStreakProgressItemList.append(
        Instantiate<WinStreakProgressItem>(winStreakProgressItem, progressItemParent));
    // With a goal of 5 and 2 filled, pips 0 and 1 are full and 2 to 4 empty.
    winStreakProgressItemList.last()->Initialize(i < filledCount);
  }
  resourceItem->Initialize(streak.Reward());
}

Tweener WinStreakPanel::SlideIn() {
  return Tweens::MoveY(this, this, shownY, slideSeconds).Ease(QEasingCurve::OutExpo);
}

Tweener WinStreakPanel::SlideOut() {
  return Tweens::MoveY(this, this, hiddenY, slideSeconds).Ease(QEasingCurve::OutExpo);
}

void WinStreakSummary::OnEnabled() {
  WinStreakPanel::OnEnabled();
  const auto& stored = Shared<UserWinStreakData>().Value();
  // A streak still under way is shown from the store. A missing or completed one, such as 5 of 5,
  // is fetched anew, and the answer arrives through the subscription made above.
  if (stored && stored->currentWinCount < stored->goalWinCount) return OnStreak(*stored);
  Shared<WinStreakHandler>().GetUserWinStreak();
}

void WinStreakSummary::OnStreak(UserWinStreak streak) {
  Build(streak, streak.currentWinCount);
  known = true;
}

void WinStreakControllerStartPage::Initialize() { Shared<WinStreakHandler>().GetUserWinStreak(); }

void WinStreakControllerStartPage::OnStreak(UserWinStreak streak) {
  if (streak.currentWinCount == 0) return;
  Build(streak, streak.currentWinCount);
  ShowForAMoment();
}

Routine WinStreakControllerStartPage::ShowForAMoment() {
  co_await Wait(1);
  // Not awaited, so the 2 seconds below include the slide of 0.6, leaving about 1.4 at rest.
  SlideIn();
  co_await Wait(2);
  SlideOut();
}

void WinStreakController::OnEnabled() {
  WinStreakPanel::OnEnabled();
  Shared<RealtimeGameHandler>().OnWinStreakRewardGained.Subscribe(
      this, &WinStreakController::OnWinStreakRewardGained);
}

void WinStreakController::OnDisabled() {
  WinStreakPanel::OnDisabled();
  Shared<RealtimeGameHandler>().OnWinStreakRewardGained.Unsubscribe(this);
}

void WinStreakController::OnStreak(UserWinStreak streak) {
  const int wins = streak.currentWinCount;
  // A value with the same count brings no new win. With no earlier streak the old count is 0, so a
  // first streak at 0 shows nothing.
  if (wins == Shared<UserWinStreakData>().OldValue().value_or(UserWinStreak()).currentWinCount) return;
  if (isWinProgressCompleted) {
    ShowNextStreak(streak);
  } else if (wins >= 1 && wins <= streak.goalWinCount) {
    ShowNewWin(streak);
  }
}

Routine WinStreakController::ShowNewWin(UserWinStreak streak) {
  // The newest win starts out empty so that it can be filled on screen: at 3 wins, pips 0 and 1
  // are full and pip 2 is animated. OnStreak has checked that the count lies from 1 to the goal,
  // which keeps this index valid.
  const int newest = streak.currentWinCount - 1;
  Build(streak, newest);
  // The waits leave time for another Build to destroy the pip, hence the Ref and the test before
  // use.
  const Ref<WinStreakProgressItem> pip = winStreakProgressItemList[newest];
  co_await Wait(3);
  co_await SlideIn();
  SoundManager::PlaySingleClip("bonus");
  if (pip) pip->AnimateShow();
  // The flag may have been set during the waits. The panel then stays down for the celebration,
  // and ShowNextStreak slides it out.
  if (isWinProgressCompleted) co_return;
  co_await Wait(1.5);
  SlideOut();
}

Routine WinStreakController::OnWinStreakRewardGained() {
  isWinProgressCompleted = true;
  AnalyticManager::DesignEvent({"pvpProgression", "Finished", "FreePvP"});
  // Lets ShowNewWin finish first: its pip starts to fill after 3 + 0.6 seconds and takes 0.4, so
  // it is full at about 4.
  co_await Wait(5);
  // Empties the pips from last to first. The index is signed, so an empty list starts at -1 and
  // skips the loop; value() gives null if the list has shrunk during a wait.
  for (auto i = winStreakProgressItemList.size() - 1; i >= 0; --i) {
    if (WinStreakProgressItem* pip = winStreakProgressItemList.value(i)) pip->ClearWinItem();
    co_await Wait(0.1);
  }
  // The reply returns through OnStreak, where the flag now leads to ShowNextStreak.
  Shared<WinStreakHandler>().GetUserWinStreak();
}

Routine WinStreakController::ShowNextStreak(UserWinStreak streak) {
  // Hidden before Build changes the reward, so the new one grows into view.
  resourceItem->setScale(0);
  Build(streak, streak.currentWinCount);
  Tweens::Scale(this, resourceItem, 1, popSeconds);
  co_await Wait(2);
  SlideOut().Ease(QEasingCurve::OutQuad);
}
