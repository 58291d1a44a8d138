/*
 * Shows a finished game in stages that the animation sets off. The first Initialize keeps the
 * game, which ShowRewards and Back read later, so it must have run before them. The second one
 * stores the result and fires the "show" trigger; the animator's named moments then count up the
 * score, announce a record and reveal the rewards from those stored fields.
 */
#include "tournament/pages/TournamentEndPage.h"

#include "app/analytics/AnalyticManager.h"
#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"
#include "dice/progression/HotDiceProgressionHandler.h"
#include "foundation/tween/Tween.h"
#include "platform/runtime/Tweens.h"
#include "tournament/model/Tournament.h"

void TournamentEndPage::OnCreated() {
  Dialog::OnCreated();
  backToMenuButton->Clicked.Subscribe(this, &TournamentEndPage::Back);
  animator->OnMoment("ScoreAnimation", this, &TournamentEndPage::ScoreAnimation);
  animator->OnMoment("ShowHighScore", this, &TournamentEndPage::ShowHighScore);
  animator->OnMoment("ShowRewards", this, &TournamentEndPage::ShowRewards);
}

void TournamentEndPage::Initialize(const IGamePtr& played) {
  game = played;
  const Tournament& tournament = Require(game->GetTournament(), "the game's tournament");
  tournamentNameText->text = tournament.name;
  scoreText->text = "0";
  AnalyticManager::DesignEvent({"PhysicalTournaments", QString::number(tournament.id), "Finished"});
  // The handler is shared and this method can run again for another game, hence Resubscribe rather
  // than the Subscribe of OnCreated.
  Shared<HotDiceProgressionHandler>().OnUserRewardsClaimed.Resubscribe(
      this, &TournamentEndPage::OnHotDiceRewardClaimed);
}

void TournamentEndPage::Initialize(const LeaderboardUser& userRow, int score, const ResourceListPtr& earned,
                                   int piggyShare) {
  resourceListController->Clear();
  leaderboardUser = userRow;
  userCard->Init(userRow);
  rewards = earned;
  resultScore = score;
  piggyReward = piggyShare;
  // Comes last, because the moments it leads to read the fields set above.
  animator->SetTrigger("show");
}

void TournamentEndPage::OnShow() {
  miniPiggyEndGameController->Initialize(piggyReward);
  setPosition({});
  Tween::Create(
      canvasGroup, 0, 1, [this](double alpha) { canvasGroup->setOpacity(alpha); }, 0.5);
}

void TournamentEndPage::ScoreAnimation() {
  SoundManager::PlaySingleClip("scoreGain");
  // The tween passes fractions such as 41.6, which are rounded to keep the text a whole number.
  Tweens::Value(this, 0, resultScore, 1,
                [this](double score) { scoreText->text = QString::number(qRound(score)); });
}

void TournamentEndPage::ShowHighScore() {
  // The row dates from before the game, so an equal score is no record: with a best of 300, 300
  // returns here and 301 goes on.
  if (leaderboardUser.score >= resultScore) return;
  SoundManager::PlaySingleClip("win");
  particleObj->setVisible(true);
  // The card holds the player's best in the tournament, which this game has just raised.
  userCard->scoreText->text = QString::number(resultScore);
  userCard->ShowHighScore();
}

void TournamentEndPage::ShowRewards() {
  rewardHolder->setVisible(true);
  AnalyticManager::ResourceEvent(rewards, game->AnalyticItemTypeName(), "MatchReward");
  resourceListController->Initialize(rewards);
}

void TournamentEndPage::OnHotDiceRewardClaimed(const std::vector<UserHotDiceProgressionPtr>& progressions) {
  for (const auto& progression : progressions) {
    const ResourceListPtr reward = progression->Reward();
    AnalyticManager::ResourceEvent(reward, "HotDiceProgress", "Completion");
    // The lambda holds its own copy of the pointer, as the loop variable is gone 4.5 seconds
    // later.
    Tweens::DelayedCall(this, 4.5, [this, reward] { resourceListController->AddReward(reward); });
  }
}

void TournamentEndPage::Back() { Shared<SceneLoader>().LoadMenuScene(game->GetTournament(), true); }
