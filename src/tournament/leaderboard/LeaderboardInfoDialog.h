#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/ui/Label.h"
#include "tournament/model/Tournament.h"

// Lists the prizes that go to whole ranges of ranks.
class LeaderboardInfoDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(LeaderboardInfoDialog)

 public:
  REF(QQmlComponent, leaderboardInfoRewardManagerTemplate)
  REF(QQuickItem, rewardContainer)
  REF(Label, dynamicRankRangeTxt)

  void Initialize(const Tournament& tournament);
};
