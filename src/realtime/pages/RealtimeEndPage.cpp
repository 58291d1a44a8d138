/*
 * Shows the result of a match in steps timed by an animation. Show stores the result and opens the
 * dialog, OnShow triggers the animation, and its moments then call ShowScoreEffect, SetWinState
 * and Reward. Rewards for a streak or for hot dice arrive through events of their own and join the
 * same resource list after a delay.
 */
#include "realtime/pages/RealtimeEndPage.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"
#include "dice/progression/HotDiceProgressionHandler.h"
#include "platform/runtime/Space.h"
#include "realtime/match/RealtimeRival.h"
#include "realtime/streak/UserWinStreak.h"

namespace {

// A seat that has not stayed to the end earns nothing.
ResourceListPtr MatchReward(const Game& definition, const QString& state) {
  if (state == "win") return definition.winResourceList;
  if (state == "lose") return definition.loseResourceList;
  return state == "draw" ? definition.drawResourceList : nullptr;
}

}  // namespace

void RealtimeEndPage::OnCreated() {
  Dialog::OnCreated();
  backButton->Clicked.Subscribe(this, &RealtimeEndPage::BackToMenu);
  // The animation sets the time of these three steps, and the names have to match its moments.
  animator->OnMoment("ShowScoreEffect", this, &RealtimeEndPage::ShowScoreEffect);
  animator->OnMoment("SetWinState", this, &RealtimeEndPage::SetWinState);
  animator->OnMoment("Reward", this, &RealtimeEndPage::Reward);
  // Already now, because the reply that shows the page also signals a completed streak.
  Shared<RealtimeGameHandler>().OnWinStreakRewardGained.Subscribe(this,
                                                                  &RealtimeEndPage::OnWinStreakRewardGained);
  Shared<HotDiceProgressionHandler>().OnUserRewardsClaimed.Subscribe(this,
                                                                     &RealtimeEndPage::OnUserRewardsClaimed);
}

void RealtimeEndPage::Show(const RealtimeGameResult& result, const User& user, const RealtimeGamePtr& played,
                           const RealtimeRival& rival) {
  // Kept as members because the animation's moments read them after Show has returned.
  gameResult = result;
  game = played;
  // The list and both scores are reset, so nothing from an earlier match shows before the new
  // values come in.
  resourceListController->Clear();
  playerScoreText->text = "0";
  rivalScoreText->text = "0";
  playerCard->Init(user.profile);
  rivalCard->Init(rival.profile);
  DialogManager::Instance().ShowDialog(this, DialogShowOption::OnTop);
}

void RealtimeEndPage::OnShow() {
  miniPiggyEndGameController->Initialize(gameResult.piggyReward);
  // Hidden again at each showing, until the animation reaches Reward.
  rewardHolder->setVisible(false);
  animator->SetTrigger("show");
}

void RealtimeEndPage::ShowScoreEffect() {
  const auto countUp = [this](Label* label, int score) {
    // The tween passes fractions, so each step is rounded: on the way to 125, a value of 62.5
    // shows as 63.
    Tweens::Value(this, 0, score, 1, [label](double value) { label->text = QString::number(qRound(value)); });
  };
  SoundManager::PlaySingleClip("scoreGain");
  countUp(playerScoreText, gameResult.playerScore);
  countUp(rivalScoreText, gameResult.rivalScore);
  if (gameResult.PlayerGaveUp()) playerCard->ShowGiveUp();
  if (gameResult.RivalGaveUp()) rivalCard->ShowGiveUp();
}

void RealtimeEndPage::SetWinState() {
  // A draw ends here, with no winner's card, no sound and no particle.
  if (gameResult.IsDraw()) return ShowVerdict(Verdict::Draw);
  const bool won = gameResult.PlayerWon();
  ShowVerdict(won ? Verdict::Won : Verdict::Lost);
  SoundManager::PlaySingleClip(won ? "win" : "lose");
  (won ? playerCard : rivalCard)->ShowWinner();
  // The particle gets its new parent first, since its position depends on it, and becomes visible
  // last, so it is not seen in its old place.
  Reparent(particle, won ? playerScoreText : rivalScoreText);
  particle->setPosition(Space::PositionFor(particle, {}));
  particle->setVisible(true);
}

void RealtimeEndPage::Reward() {
  rewardHolder->setVisible(true);
  const ResourceListPtr reward = MatchReward(*game->GetGame(), gameResult.playerState);
  // The reward is null for a state other than win, lose or draw, and is passed on as it is.
  resourceListController->Initialize(reward);
  AnalyticManager::ResourceEvent(reward, "RealtimeTournaments", "MatchReward");
}

void RealtimeEndPage::OnWinStreakRewardGained() {
  const auto& streaks = Shared<UserWinStreakData>();
  // The old value comes first: when a new streak has already replaced the completed one, the
  // current value would give the wrong reward. Without an old value, the current one is used.
  const std::optional<UserWinStreak>& completed = streaks.OldValue() ? streaks.OldValue() : streaks.Value();
  if (!completed) return;
  AnalyticManager::ResourceEvent(completed->Reward(), "pvpProgress", "FreepvpProgress");
  AddLater(completed->Reward(), winStreakRewardWaitTime);
}

void RealtimeEndPage::OnUserRewardsClaimed(const std::vector<UserHotDiceProgressionPtr>& progressions) {
  for (const auto& progression : progressions) {
    AnalyticManager::ResourceEvent(progression->Reward(), "HotDiceProgress", "Completion");
    // Several progressions claimed together are reported one by one, but their rewards all appear
    // after the same 4.5 seconds.
    AddLater(progression->Reward(), 4.5);
  }
}

void RealtimeEndPage::AddLater(const ResourceListPtr& reward, double seconds) {
  // The delay counts from the event and not from the Reward moment. The captured pointer keeps the
  // reward alive until then.
  Tweens::DelayedCall(this, seconds, [this, reward] { resourceListController->AddReward(reward); });
}

void RealtimeEndPage::BackToMenu() {
  AnalyticManager::DesignEvent(1, {game->AnalyticsEventName(), "Buttons", "MatchResult", "Home"});
  Shared<SceneLoader>().LoadMenuScene(game->GetTournament(), true);
}
