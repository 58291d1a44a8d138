/*
 * Declares the component that takes tournaments one by one into banners for its carousel and
 * exposes `empty`, false at first, as state that the page can read.
 */
#pragma once

#include "foundation/carousel/Carousel.h"
#include "tournament/model/Tournament.h"

// Fills the home page's carousel with the running tournaments.
class HomeBannerManager : public Component {
  Q_OBJECT
  TEMPLATED(HomeBannerManager)

 public:
  static constexpr auto FirstSeenTournamentKey = "first_seen_tournament";

  REF(Carousel, carousel)
  STATE(bool, empty, false)

 private:
  void OnStarted() override;
  void CreateBanner(const TournamentPtr& tournament);

  std::vector<QQuickItem*> menuTournamentBanners;
  Ref<QQuickItem> lastMenuTournamentPlayed;
  Ref<QQuickItem> firstSeenTournament;
};
