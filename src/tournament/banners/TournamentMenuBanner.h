#pragma once

#include "tournament/banners/TournamentBannerBase.h"

// A tournament's banner in the home page's carousel.
class TournamentMenuBanner : public TournamentBannerBase {
  Q_OBJECT
  TEMPLATED(TournamentMenuBanner)

 public:
  void Init(const TournamentPtr& shownTournament);

 private:
  void Clicked() override;
};
