/*
 * Fills one row and follows its claim through the shared handler. The button asks for the claim,
 * the handler's event marks the row as claimed and opens the reward dialog, and closing that
 * dialog calls back with the id.
 */
#include "progression/pending/PendingRewardItem.h"

#include "app/analytics/AnalyticManager.h"
#include "app/rewards/RewardDialog.h"
#include "progression/pending/PendingRewardsHandler.h"

namespace {

QString GetRank(int rank) {
  if (rank == 1) return "اول";
  if (rank == 2) return "دوم";
  if (rank == 3) return "سوم";
  return QString::number(rank);
}

}  // namespace

void PendingRewardItem::Initialize(const UserPendingReward& reward, std::function<void(int)> done) {
  userPendingReward = reward;
  callBackAction = std::move(done);
  isTournamentReward = reward.GetInfoType() == InfoType::TournamentReward;
  const QString given = isTournamentReward ? QString("نفر " + GetRank(reward.info.GetInt("rank")) + " " +
                                                     reward.info.GetText("tournament_name"))
                                           : reward.info.GetUtfString("title");
  // A gift that the server sent without a title still needs a heading over its prize.
  title->text = given.isEmpty() ? "یک هدیه برای تو" : given;
  resourceListController->Initialize(reward.rewards);

  auto& handler = Shared<PendingRewardsHandler>();
  handler.OnPendingRewardConsumed.Subscribe(this, &PendingRewardItem::OnPendingRewardConsumed);
  handler.ClaimingChanged.Subscribe(this, &PendingRewardItem::RefreshButton);
  claimButton->Clicked.Subscribe(this, [&handler, id = reward.id] { handler.ConsumePendingReward(id); });
  RefreshButton();
}

void PendingRewardItem::RefreshButton() {
  // A claimed row stays off for good. The handler raises ClaimingChanged after the consumed event,
  // when no claim is under way, and without the flag that would turn the button on again.
  claimButton->interactable = !claimed && !Shared<PendingRewardsHandler>().IsClaiming();
}

void PendingRewardItem::OnPendingRewardConsumed(int id) {
  // Every row hears about every claim, so each one picks out its own id.
  if (id != userPendingReward.id) return;
  claimed = true;
  if (isTournamentReward) SendAnalyticsEvents();
  // The callback waits for the close, since its owner may destroy this row.
  RewardDialog::Show(userPendingReward.rewards)->Closed.Subscribe(this, [this, id] { callBackAction(id); });
}

void PendingRewardItem::SendAnalyticsEvents() const {
  AnalyticManager::ResourceEvent(userPendingReward.rewards, "LeaderboardRanking",
                                 QString("Rank_%1").arg(userPendingReward.info.GetInt("rank")));
}
