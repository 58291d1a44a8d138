/*
 * Shows the realtime menu banner for three offers and checks whether it displays the gems of a win
 * and which page or dialog a tap opens. Each offer edits the catalogue before the app starts, so
 * the banner is built from the changed rows.
 */
#include "AppFixture.h"
#include "realtime/pages/RealtimeMenuBanner.h"

namespace {

constexpr int freeGame = 1;
constexpr int tournamentGame = 2;

struct Offer {
  const char* name;
  int gameId;
  // Changes to the entry of the free game, and to its definition.
  const char* entry;
  const char* definition;
  bool showsGems;
  const char* opens;
};

// PrintToStringParamName uses this text as the test's name, so each name must be unique and made
// of letters, digits or underscores.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class RealtimeMenuBannerTest : public AppFixture, public testing::WithParamInterface<Offer> {};

TEST_P(RealtimeMenuBannerTest, ShowsTheGemsOfAWinAndOpensTheWayIn) {
  const Offer& offer = GetParam();
  standIn.catalogue.EditRow("realtime_game_array", freeGame, SFSObject::NewFromJsonData(offer.entry));
  standIn.catalogue.EditRow("game_array", 3, SFSObject::NewFromJsonData(offer.definition));
  // With no gems the dearer cost in "TooDear" cannot be met, which sends the tap to the shop.
  player.SetBalance("gem", 0);
  Start();
  Show("TournamentPageManager { visible: false }");
  Show<RealtimeMenuBanner>("RealtimeMenuBanner { x: 60; y: 200 }")
      ->Init(RealtimeGameManager::GetRealtimeGameById(offer.gameId));
  Run(0.1);
  EXPECT_EQ(Shows("winReward"), offer.showsGems);
  Shot(QString("realtime-banner-") + offer.name);
  Tap("realtimeBanner");
  Run(0.5);
  // One side is made a QString so that the text is compared, not two pointers.
  EXPECT_EQ(Shows("RealtimeStartPage"), offer.opens == QString("RealtimeStartPage"));
  Wait(offer.opens);
}

INSTANTIATE_TEST_SUITE_P(
    , RealtimeMenuBannerTest,
    testing::Values(Offer{"NoWinReward", freeGame, "{}", R"({"win_earn_id": null})", false,
                          "RealtimeStartPage"},
                    Offer{"TooDear", freeGame, R"({"play_cost_id": 502})", "{}", false, "ShopDialog"},
                    Offer{"Tournament", tournamentGame, "{}", "{}", true, "LeaderboardDialog"}),
    testing::PrintToStringParamName());

}  // namespace
