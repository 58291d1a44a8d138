/*
 * Fills the prize popup from one tournament: a heading that names the last rank before the ranges
 * begin, then one templated line for each range that has a prize.
 */
#include "tournament/leaderboard/LeaderboardInfoDialog.h"

#include "platform/runtime/Templates.h"
#include "tournament/leaderboard/LeaderboardInfoRewardManager.h"

void LeaderboardInfoDialog::Initialize(const Tournament& tournament) {
  dynamicRankRangeTxt->text =
      QString("جوایز نفرات 1 تا %1 در لیست رتبه بندی قابل مشاهده است").arg(tournament.GetHighestEndingRank());
  for (const RangeRank& range : tournament.GetRankRanges()) {
    const ResourceListPtr prize = tournament.GetTournamentReward(range.rank);
    // Single-rank rows have no end rank and get no line.
    if (!range.endRank || !prize) continue;
    Instantiate<LeaderboardInfoRewardManager>(leaderboardInfoRewardManagerTemplate, rewardContainer)
        ->Initialize(prize, range.rank, *range.endRank);
  }
}
