#pragma once

#include "tournament/banners/TournamentBannerBase.h"

// A tournament's banner on the tournaments page.
class TournamentBanner : public TournamentBannerBase {
  Q_OBJECT
  TEMPLATED(TournamentBanner)

 public:
  REF(QQuickItem, newLabelObject)
  // Holds the two texts below.
  REF(QQuickItem, quvestoCoinCountObject)
  REF(Label, quvestoPlayersText)
  REF(Label, quvestoCoinCountText)

  void Initialize(const TournamentPtr& shownTournament);

  // A tap while the banner is not locked.
  Event<TournamentPtr> Click;

 private:
  void Clicked() override;
  void ActivateLockHolderObject() override;
};
