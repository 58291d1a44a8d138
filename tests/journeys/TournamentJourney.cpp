#include <QQuickWindow>

#include "NormalGameFixture.h"
#include "TournamentSteps.h"
#include "app/dialogs/DialogManager.h"
#include "platform/notifications/Notifications.h"
#include "standin/extensions/TournamentExtension.h"
#include "tournament/banners/HomeBannerManager.h"
#include "tournament/leaderboard/LeaderboardScroll.h"
#include "tournament/model/TournamentManager.h"

using testing::HasSubstr;

namespace {

class TournamentJourney : public NormalGameFixture {
 protected:
  static constexpr int duel = 4;
  static constexpr int upcoming = 6;
  static constexpr int lastWeek = 9;

  standin::TournamentExtension& Server() { return standIn.Get<standin::TournamentExtension>(); }
  // The offset may be negative: -60 puts the time 60,000 ms in the past. The tests call this
  // before StartAtMenu or Restart, so the app starts with the new times.
  void Schedule(int tournament, const QString& key, double secondsFromNow) {
    const qint64 time = ToUnixMillis(Clock::TrueNow()) + static_cast<qint64>(secondsFromNow * 1000);
    standIn.catalogue.EditRow("tournament_array", tournament, SFSObject().PutLong(key, time));
  }
  // Tournaments outside the set are not deleted. Their start, finish and hide times all move to a
  // minute ago, which makes them over and hidden. An empty set retires every row.
  void KeepOnly(const std::set<int>& tournaments) {
    for (const SFSObject& row : standIn.catalogue.Rows("tournament_array")) {
      const int id = row.GetInt("id");
      if (tournaments.contains(id)) continue;
      for (const auto key : {"start_time", "finish_time", "hide_time"}) Schedule(id, key, -60);
    }
  }
  void CloseDialog() {
    Tap("LeaderboardDialog/close");
    Gone("LeaderboardDialog");
  }
  // Rolls once and leaves without banking, so the game is still unfinished and can be resumed. The
  // menu is loaded with the tournament, which brings its dialog back without a tap on a banner.
  // The caller must have set tournamentId.
  void LeaveGame() {
    WaitForScene(SceneName::Game);
    Gone("TournamentStartPage");
    table.Roll();
    Shared<SceneLoader>().LoadMenuScene(TournamentManager::GetTournament(tournamentId), true);
    WaitForScene(SceneName::Menu);
  }
  // Counts from the start of the test, so requests of earlier dialogs are included.
  size_t Asked(const QString& command) { return standIn.server.Received("Tournament", command).size(); }
  QString CentredBanner() { return Get<Carousel>("carousel")->ClosestItemToCenter()->objectName(); }
};

}  // namespace

TEST_F(TournamentJourney, PayPlayClimbAndClaim) {
  SetRoundCount(1);
  // The tournament must outlast the game and the climb, yet end within this test. The later wait
  // of 100 seconds for the claim button covers whatever is left.
  Schedule(multiplied, "finish_time", 100);
  standIn.catalogue.EditRow("tournament_rivals", multiplied, SFSObject().PutInt("top_score", 1600));
  // All five prize lists get the same 70 gems, so the balance check holds whichever of them the
  // final rank earns.
  for (int prize = 531; prize <= 535; ++prize)
    standIn.catalogue.SetList(prize, {{standIn.catalogue.ResourceId("gem"), 70}});
  Server().SetScore(player, multiplied, 100);
  table.Script({{1, 1, 1, 1, 2, 3}, loneOne, loneOne});
  StartAtMenu();

  OpenTournament(*this, multiplied);
  const int firstRank = Text("ownRow/rank").toInt();
  Expect("play/cost", "20");
  Run(1);
  Shot("tournament-before");
  Tap("LeaderboardDialog/play");
  WaitForScene(SceneName::Game);
  Gone("TournamentStartPage");
  // The entrance cost 20, so 180 left means that 200 were held and the price was taken once.
  EXPECT_EQ(player.Balance("gem"), 180);
  table.Roll();
  table.KeepBest();
  Tap("bank");
  Tap("TournamentEndPage/backToMenu");

  auto* list = Get<LeaderboardScroll>("LeaderboardDialog/leaderboard");
  const int rank = Text("ownRow/rank").toInt();
  // A smaller rank is better: from rank 50 the player must reach 39 or higher up the board. The
  // row already shows the new rank while the list is still climbing towards it.
  EXPECT_LT(rank, firstRank - 10);
  EXPECT_FALSE(list->IsInitialized());
  Run(2.5);
  Shot("tournament-climbing");
  Run(5);
  EXPECT_TRUE(list->IsInitialized());
  EXPECT_EQ(list->State(), PinState::Unpinned);
  Shot("tournament-arrived");

  // Dragging upwards scrolls past the player's own row, which must then stick to the top anchor,
  // within one pixel, instead of leaving the view.
  for (int i = 0; i < 3; ++i) Drag("LeaderboardDialog/leaderboard", {0, -450});
  Run(2);
  EXPECT_EQ(list->State(), PinState::Top);
  EXPECT_NEAR(Screen::ShownRect(Wait("ownRow")).top(), Screen::ShownRect(list->topAnchor).top(), 1);
  Shot("tournament-pinned");

  Wait("claim", 100);
  EXPECT_FALSE(Shows("LeaderboardDialog/play"));
  Expect("LeaderboardDialog/time", "مسابقه به پایان رسید.");
  Run(1);
  Shot("tournament-finished");
  const int gems = player.Balance("gem");
  // The delay keeps the first claim unanswered while the second tap lands. Without it the reply
  // could come between the taps, and the single request counted below would prove less.
  standIn.server.Delay("Tournament", "GetReward", 1);
  Tap("claim");
  TapOver("claim");
  Tap("RewardDialog/collect");
  Tap("claimed");
  Answer("بستن");
  EXPECT_EQ(Asked("GetReward"), 1u);
  EXPECT_EQ(player.Balance("gem"), gems + 70);
  // This rank was read before the finish, so the logged prize rank must be the one that the climb
  // ended on.
  EXPECT_THAT(analytics.join('\n').toStdString(), HasSubstr(QString("Rank_%1").arg(rank).toStdString()));

  CloseDialog();
  Wait("flyingResource");
  Expect("gems/count", QString::number(gems + 70));
}

TEST_F(TournamentJourney, AFreeEntranceIsUsedOnceAndTheGameCanBeResumed) {
  // With no gems, the way in has to be the free entrance, and the later resume cannot be paid for
  // either.
  player.SetBalance("gem", 0);
  tournamentId = ladder;
  StartAtMenu();
  EXPECT_EQ(CentredBanner(), "menuBanner2");
  Tap("menuBanner2/open");
  Wait("play/free");
  Run(1);
  Shot("tournament-free");
  // Other reminders may be scheduled already, so the check is on the increase by one.
  const size_t reminders = Notifications::Scheduled().size();
  Tap("LeaderboardDialog/play");
  EXPECT_EQ(Notifications::Scheduled().size(), reminders + 1);
  LeaveGame();

  Wait("resume");
  EXPECT_FALSE(Shows("LeaderboardDialog/play"));
  Run(1);
  Shot("tournament-resume");
  CloseDialog();
  // With no game to resume, the dialog falls back to the paid entrance and the wait for the next
  // free one, which shows that the free entrance was used up.
  Server().SetResumable(player, ladder, false);
  OpenTournament(*this, ladder);
  Expect("play/cost", "10");
  Expect("nextFree/wait", "03");
  Run(1);
  Shot("tournament-next-free");

  CloseDialog();
  Server().SetResumable(player, ladder, true);
  OpenTournament(*this, ladder);
  Tap("resume");
  WaitForScene(SceneName::Game);
  Gone("TournamentStartPage");
  // The dice rolled before leaving are back on the table, so this is the old game and not a fresh
  // one.
  EXPECT_NE(table.Tray(), standin::Faces{});
  EXPECT_THAT(analytics.join('\n').toStdString(), HasSubstr("PhysicalTournaments:2:Continue"));
}

TEST_F(TournamentJourney, ATicketPaysForAllButARealtimeMatch) {
  player.SetLevel(3);
  player.SetBalance("gem", 0);
  player.Apply({{standIn.catalogue.ResourceId("unlimitedTicket"), 1, 1'800'000}});
  StartAtMenu();
  EnterTournament(*this, duel);
  Expect("toast", "به اندازه کافی تاس ندارید!");
  EXPECT_FALSE(Shows("RealtimeStartPage"));
  // The refusal may bring up the shop. It has to go first, or it would cover the dialog closed
  // next.
  if (DialogManager::Instance().GetOpenedDialog("ShopDialog")) Tap("ShopDialog/close");
  CloseDialog();

  OpenTournament(*this, multiplied);
  Wait("play/ticket");
  Run(3);
  Shot("tournament-ticket");
  Tap("LeaderboardDialog/play");
  WaitForScene(SceneName::Game);
  Gone("TournamentStartPage");
}

TEST_F(TournamentJourney, ALockHoldsUntilTheLevelIsReached) {
  // The first board's tournament loses its game, and with it a level of its own.
  std::vector<SFSObject> games = standIn.catalogue.Rows("dice_grid_game_array");
  std::erase_if(games, [](const SFSObject& game) { return game.GetInt("tournament_id") == 5; });
  standIn.catalogue.SetRows("dice_grid_game_array", games);
  StartAtMenu();
  Tap("tournamentsTab");
  Run(1);
  Shot("tournament-page");
  Expect("banner4/lock", "سطح 2");
  Expect("banner5/lock", "سطح 5");
  // A locked banner answers with the level it needs and opens no dialog.
  Tap("banner4/open");
  Expect("toast", "به سطح 2 برسید");
  EXPECT_FALSE(Shows("LeaderboardDialog"));

  // The level rises while the app runs, and the lock that asked for level 2 must go without a
  // restart. The one that asks for level 5 stays.
  player.SetLevel(2);
  OpenTournament(*this, plain);
  EXPECT_TRUE(Screen::Active("banner4/lock").isEmpty());
  Expect("banner5/lock", "سطح 5");
}

TEST_F(TournamentJourney, OneDialogServesTournamentsInEveryState) {
  Server().SetScore(player, lastWeek, 13000);
  // The start is near enough to be reached with the dialog open: it must turn from counting down
  // to offering play by itself, within the 45 seconds waited below.
  Schedule(upcoming, "start_time", 40);
  StartAtMenu();
  OpenTournament(*this, lastWeek);
  Tap("LeaderboardDialog/info");
  Expect("LeaderboardInfoDialog/note", "1 تا 3");
  Expect("range#1/ranks", "نفرات 11 تا 20");
  Run(1);
  Shot("tournament-prizes");
  Tap("LeaderboardInfoDialog/close");
  Wait("claim");
  CloseDialog();

  OpenTournament(*this, upcoming);
  EXPECT_TRUE(Text("LeaderboardDialog/time").startsWith("تا شروع:"));
  // The one request came from the finished tournament opened before. One that has not started asks
  // for no leaderboard.
  EXPECT_EQ(Asked("LeaderBoard"), 1u);
  EXPECT_FALSE(Shows("claim") || Shows("LeaderboardDialog/play") || Shows("ownRow"));
  Run(1);
  Shot("tournament-upcoming");
  Wait("LeaderboardDialog/play", 45);
  EXPECT_TRUE(Text("LeaderboardDialog/time").startsWith("تا پایان:"));
  CloseDialog();

  // The prize comes while the dialog shows another tournament.
  standIn.server.Delay("Tournament", "GetReward", 5);
  OpenTournament(*this, lastWeek);
  // Read now, because the dialog that shows this rank is closed before the prize arrives.
  const QString rank = Text("ownRow/rank");
  Tap("claim");
  CloseDialog();
  OpenTournament(*this, upcoming);
  Wait("RewardDialog");
  // The late prize is still handed over, but it must not mark the tournament now on screen as
  // claimed.
  EXPECT_FALSE(Shows("claimed"));
  EXPECT_THAT(analytics.join('\n').toStdString(), HasSubstr("Rank_" + rank.toStdString()));
}

TEST_F(TournamentJourney, TheFreeRibbonShowsOnlyWhileTheTournamentRuns) {
  constexpr int teahouse = 1;
  Schedule(teahouse, "start_time", 10);
  // The tournament runs from second 10 to second 20. Finding the banner must take less than the
  // first ten, or the check before the start would meet a running tournament.
  Schedule(teahouse, "finish_time", 20);
  StartAtMenu();
  Tap("tournamentsTab");
  for (int drag = 0; drag < 5 && !Shows("banner1/time"); ++drag) Drag("tournamentList", {0, -300});
  EXPECT_FALSE(Shows("banner1/freeBadge")) << "before the start";
  Wait("banner1/freeBadge", 15);
  Expect("banner1/time", "به پایان رسید.", 15);
  EXPECT_FALSE(Shows("banner1/freeBadge")) << "after the end";
  Run(1);
  Shot("tournament-finished-banner");
}

TEST_F(TournamentJourney, APrizeThatTheClientDoesNotKnowOnlyGreysTheButton) {
  Server().SetScore(player, lastWeek, 13000);
  // The reply keeps its other fields and loses its leaderboard rows. The claim must still go
  // through and end as claimed, with no reward dialog.
  standIn.server.Alter("Tournament", "LeaderBoard",
                       [](SFSObject& reply) { reply.PutSFSArray("leaderboard", {}); });
  StartAtMenu();
  OpenTournament(*this, lastWeek);
  Tap("claim");
  Wait("claimed");
  EXPECT_FALSE(Shows("RewardDialog"));
}

TEST_F(TournamentJourney, HomeIsWholeWithManyTournamentsOneAndNone) {
  LocalData::Map().PutBool(HomeBannerManager::FirstSeenTournamentKey, true);
  player.SetLevel(3);
  Stage::Current().Window().resize(540, 1200);
  StartAtMenu();
  // With several tournaments the carousel holds three copies of a banner. A lone tournament gets a
  // single one, as checked after the restart.
  EXPECT_EQ(Screen::Active("menuBanner1").size(), 3);
  for (const int id : {1, 4, 2, 5, 3}) {
    EXPECT_EQ(CentredBanner(), QString("menuBanner%1").arg(id));
    Shot(QString("tournament-home-%1").arg(id));
    Tap("carousel/right");
    // Lets the carousel settle, since the next round reads the banner closest to the centre.
    Run(0.5);
  }
  Tap("tournamentsTab");
  Run(1);
  Drag("tournamentList", {0, -700}, 1);
  Run(2);
  Shot("tournament-page-lower");
  Tap("banner11/open");
  Wait("LeaderboardDialog/row");
  Run(1);
  Shot("tournament-tall");
  CloseDialog();
  Shot("tournament-page-end");

  KeepOnly({plain});
  Schedule(plain, "hide_time", -1);  // running, but its pack is not downloaded
  Restart();
  WaitForScene(SceneName::Menu);
  EXPECT_EQ(Screen::Active("menuBanner1").size(), 1);
  Shot("tournament-home-one");
  Tap("menuBanner1/open");
  Wait("LeaderboardDialog/play");
  Run(1);
  Shot("tournament-without-pack");

  KeepOnly({});
  Restart();
  WaitForScene(SceneName::Menu);
  Wait("homePage/noTournaments");
  Shot("tournament-home-none");
  Tap("tournamentsTab");
  Wait("tournamentsPage/noTournaments");
}

// A leaderboard reply names no tournament: a late one belongs to the dialog that asked for it.
TEST_F(TournamentJourney, ALateLeaderboardStaysOutOfTheNextDialog) {
  Server().SetScore(player, lastWeek, 13000);
  Server().SetScore(player, plain, 400);
  StartAtMenu();
  // Counted from the first tap, its reply comes at about 3 seconds. That dialog closes after 0.5,
  // and the second request, sent just after, is answered at about 3.5. Running 2.8 more stops at
  // about 3.3, between the two replies, when the new dialog must still be empty.
  standIn.server.Delay("Tournament", "LeaderBoard", 3);
  Tap("tournamentsTab");
  Tap(QString("banner%1/open").arg(lastWeek));
  Run(0.5);
  CloseDialog();
  Tap(QString("banner%1/open").arg(plain));
  Run(2.8);
  EXPECT_EQ(Asked("LeaderBoard"), 2u);
  EXPECT_FALSE(Shows("LeaderboardDialog/time"));
  EXPECT_FALSE(Shows("ownRow"));
  // The stray reply must not be stored under the second tournament either, where it would outlive
  // the dialog.
  EXPECT_FALSE(LocalData::Map().ContainsKey(QString("previous_leaderboard_%1").arg(plain)));
  Shot("tournament-late-leaderboard");
  Wait("LeaderboardDialog/play");
  Expect("ownRow/score", "400");
}
