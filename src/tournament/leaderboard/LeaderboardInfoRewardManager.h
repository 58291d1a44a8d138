/*
 * Shows the prize of one range of ranks beside a text naming its first and last rank.
 */
#pragma once

#include "app/resources/ResourceListController.h"
#include "tournament/model/TournamentReward.h"

// One range of ranks with its prize.
class LeaderboardInfoRewardManager : public Component {
  Q_OBJECT
  TEMPLATED(LeaderboardInfoRewardManager)

 public:
  REF(Label, rankRangeTxt)
  REF(ResourceListController, resourceListController)

  void Initialize(const ResourceListPtr& prize, int rank, int endRank) {
    resourceListController->Initialize(prize);
    // The end rank is exclusive, so a range from 11 to 21 reads 11 to 20.
    rankRangeTxt->text = endRank == RangeRank::openEnded
                             ? QString("نفرات %1 تا آخر ").arg(rank)
                             : QString("نفرات %1 تا %2").arg(rank).arg(endRank - 1);
  }
};
