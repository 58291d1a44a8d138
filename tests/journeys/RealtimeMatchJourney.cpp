#include "RealtimeFixture.h"
#include "app/player/User.h"
#include "dice/score/PlayerScorePanel.h"
#include "platform/runtime/Space.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/realtime/WinStreakExtension.h"
#include "tournament/banners/TournamentPageManager.h"
#include "tournament/model/TournamentManager.h"

class RealtimeMatchJourney : public RealtimeFixture {
 protected:
  // The cup on the board changes with the one whose turn it is, so its texture tells whose skin is
  // in use.
  QUrl CupSkin() { return table.Board().cup->texture; }

  void SendText(int row) {
    Tap("chatButton");
    Tap(QString("quickText#%1").arg(row));
    Gone("RealtimeTextMessagesDialog");
  }

  // Nothing that the turn races against lies under a bubble: the times, the totals, the rounds in play. A
  // round's score that it covers, it covers whole, so that no strip of cut digits shows.
  void ExpectBubblesToHideNothing() {
    std::vector<const QQuickItem*> parts{OwnPanel().CurrentRound(), RivalPanel().CurrentRound()};
    for (const char* name : {"scorePanel/turnTimer", "rivalScorePanel/turnTimer", "scorePanel/totalScore",
                             "rivalScorePanel/totalScore"})
      parts.push_back(Wait(name));
    for (const char* bubble : {"playerTexts/bubble", "rivalTexts/bubble"}) {
      const QRectF covered = Screen::ShownRect(Wait(bubble));
      for (const QQuickItem* part : parts) {
        EXPECT_FALSE(covered.intersects(Screen::ShownRect(part)))
            << bubble << " " << Screen::Describe(part).toStdString();
      }
      for (const char* rounds : {"scorePanel/roundScore", "rivalScorePanel/roundScore"}) {
        for (QQuickItem* score : Screen::Active(rounds)) {
          const QRectF shown = Screen::ShownRect(score);
          // A round without a score yet has nothing that a bubble could cut.
          if (Screen::TextOf(score).isEmpty()) continue;
          // Either fully apart or fully covered; a partial overlap would leave pieces of digits at
          // the bubble's edge.
          EXPECT_TRUE(!shown.intersects(covered) || covered.contains(shown))
              << bubble << " cuts " << Screen::Describe(score).toStdString();
        }
      }
    }
  }

  // The hot dice's cheer, and the bonus that flies out of it, stay below both turn times and the banner, and
  // its ribbon leaves the kept dice's total whole.
  void ExpectTheCheerToKeepTheTurnInSight() {
    std::set<std::string> hidden;
    bool grown = false;
    for (double passed = 0; passed < 2; passed += 0.1) {
      // The result is empty while there is no ribbon to judge. Without grown, a cheer that never
      // appeared would pass as hiding nothing.
      if (const auto covers = table.RibbonHidesTheTotal()) {
        grown = true;
        if (*covers) hidden.insert("hotDiceRibbon over rollScore");
      }
      for (const char* part :
           {"scorePanel/turnTimer", "rivalScorePanel/turnTimer", "playerTurn", "rivalTurn"}) {
        for (const char* piece : {"hotDiceEffect", "hotDiceBonus"}) {
          // Find instead of Wait: the pieces come and go during the animation, and a missing one
          // simply has nothing to clash with.
          const QQuickItem* kept = Screen::Find(part);
          const QQuickItem* cheer = Screen::Find(piece);
          if (kept && cheer && Screen::ShownRect(cheer).intersects(Screen::ShownRect(kept)))
            hidden.insert(std::string(piece) + " over " + part);
        }
      }
      Run(0.1);
    }
    EXPECT_TRUE(grown);
    EXPECT_THAT(hidden, testing::IsEmpty());
  }
  PlayerScorePanel& OwnPanel() { return *Get<PlayerScorePanel>("scorePanel"); }
  PlayerScorePanel& RivalPanel() { return *Get<PlayerScorePanel>("rivalScorePanel"); }
};

TEST_F(RealtimeMatchJourney, WinsTheMatchThatCompletesAStreak) {
  // An extra die takes its face from the coming throw, and a single face then fills the gap.
  server.scripts = {
      {{straight, loneOne, tumbik, loneOne, loneOne, loneOne, {2, 5, 3, 4, 6, 6}, {2}, {1, 1, 1, 2, 3, 4}},
       {straight,
        tumbik,
        threeFours,
        {5, 2, 3, 4, 6, 6},
        {2, 2, 2, 1, 1, 3},
        tumbik,
        {6},
        loneOne,
        tumbik,
        tumbik}}};
  server.botWaitSeconds = 4;
  // Gives the bots sets of their own, so that the cup in the rival's turn differs from the
  // player's.
  for (standin::Player* bot : standIn.store.Bots()) bot->equippedSets = {{1, 13}, {2, 24}};
  // Two wins are in hand, so this match brings the third, which the result page must show.
  standIn.Get<standin::WinStreakExtension>().SetWins(player, 2);
  // A single hot dice now reaches the goal and adds its reward at the end.
  standIn.catalogue.EditRow("hot_dice_goals", 1, SFSObject().PutInt("goal", 1));

  StartAtMenu();
  Wait("winStreak");
  Shot("realtime-home");
  Tap("freePlay");
  Wait("RealtimeStartPage/winStreak");
  Run(1);
  EXPECT_EQ(Count("RealtimeStartPage/streakWin"), 2);
  Shot("realtime-search");
  // Going back during the search must not stop it: the rival still turns up.
  Back();
  Wait("rivalCard");
  EXPECT_EQ(Text("rivalCard/name"), RivalSeat().player.name);
  Run(1.2);
  Shot("realtime-versus");
  Gone("RealtimeStartPage");
  EXPECT_FALSE(Scenes::Find("Menu"));

  AwaitTurn();
  // Kept to show that the cup changes in the rival's turn and comes back in the player's own.
  const QUrl ownSkin = CupSkin();
  Shot("realtime-first-turn");
  SendText(2);
  Wait("playerTexts/bubble");
  Wait("rivalTexts/bubble");
  Run(0.4);
  ExpectBubblesToHideNothing();
  Shot("realtime-first-round-bubbles");
  table.Roll();
  table.KeepBest();
  Expect("hotDiceBonus", "+100");
  ExpectTheCheerToKeepTheTurnInSight();
  Shot("realtime-hot-dice");
  table.Roll();
  table.KeepBest();
  Expect("scorePanel/totalScore", "1700");
  Bank();

  Wait("hotDiceEffect");
  EXPECT_NE(CupSkin(), ownSkin);
  Run(0.6);
  Shot("realtime-rival-hot-dice");
  Wait("tumbikEffect");
  EXPECT_EQ(Text("rivalScorePanel/totalScore"), "1600");
  Expect("rivalTurn/turnText", "حریف از 'روال' استفاده کرد.");
  Run(0.5);
  Shot("realtime-rival-untumbik");

  AwaitTurn();
  EXPECT_EQ(CupSkin(), ownSkin);
  EXPECT_EQ(Text("playerTurn/turnText"), "نوبت شما");
  ExpectPanelsToAgreeWithServer();
  table.Roll();
  const QQuickItem* lament = Wait("tumbikEffect");
  Run(1);
  Shot("realtime-tumbik");
  const QQuickItem* clock = Wait("scorePanel/turnTimer");
  // Both edges are turned into scene coordinates, as the two items have different parents: the
  // lament's top must not lie above the clock's lower edge.
  EXPECT_GE(lament->mapToScene({0, 0}).y(), clock->mapToScene({0, clock->height()}).y())
      << "the lament hides the turn's time";
  Tap("untumbik");
  PlayTurn();
  Expect("rivalTurn/turnText", "حریف از 'شروع دوباره' استفاده کرد.");
  Expect("rivalTurn/turnText", "حریف از 'تاس اضافه' استفاده کرد.");

  AwaitTurn();
  table.Roll();
  table.KeepBest();
  Tap("resetRound");
  table.Roll();
  Tap("extraDice");
  // The server has to count the extra die as paid before the tap on a die can be taken as the
  // choice for it.
  WaitUntil("the extra die is paid", [this] { return OwnSeat().round.extraDiePending; });
  Run(0.1);
  table.TapDice({1});
  WaitUntil("the extra die is rolled", [this] { return Sent("ExtraDice") == 1; });
  table.KeepBest();
  Expect("scorePanel/totalScore", "1950");

  Tap("chatButton");
  Run(0.4);
  Shot("realtime-texts");
  Tap("quickText#1");
  Expect("playerTexts/bubbleText", "سلام رفیق!");
  SendText(2);
  Expect("rivalTexts/bubbleText", "موفق باشی!");
  EXPECT_EQ(Sent("SendTextMessage"), 2);
  Run(0.4);
  ExpectBubblesToHideNothing();
  Shot("realtime-bubbles");
  // The bubble is left to fade before the bank, so it does not run on into the rival's turn.
  Gone("bubbleText");
  Bank();

  PlayToTheEnd();
  EXPECT_EQ(OwnSeat().Score(), 2750);
  EXPECT_EQ(RivalSeat().Score(), 2400);
  ExpectResult("بردی");
  Wait("playerResult/winner");
  Wait("rewards");
  EXPECT_EQ(Text("rewards/reward"), "35");
  Back();
  WaitUntil("the third win shows", [this] { return Count("streakWin") == 3; });
  Run(0.5);
  Shot("realtime-result-streak");
  // If the verdict's top is at 300, the streak's bottom may be at 276 at most.
  EXPECT_GE(Space::Bounds(Wait("verdict")).top() - Space::Bounds(Wait("RealtimeEndPage/winStreak")).bottom(),
            24)
      << "the streak keeps clear of the title";
  // The match's own 35 stands alone at first. The two others join it later, and the first entry
  // then reads 30, so the place in the list no longer means the match's reward.
  WaitUntil("the hot dice and the streak add their rewards", [this] { return Count("rewards/reward") == 3; });
  EXPECT_EQ(Text("rewards/reward#0"), "30");
  Expect("streakReward", "3");
  EXPECT_EQ(Count("streakPip"), 4);
  Gone("winStreak");
  Shot("realtime-result");
  // The client adds the rewards by itself, so its count has to meet the server's once they are all
  // in.
  EXPECT_EQ(Shared<User>().Item(ResourceType::gem), player.Balance("gem"));
  EXPECT_EQ(player.Balance("gem"), 240);
  EXPECT_EQ(Sent("Sync"), 1);
  EXPECT_EQ(Sent("GameFinished"), 1);
  for (const char* event :
       {"FreePvPRealtime:MatchMaking:IsMade", "FreePvPRealtime:Buttons:PowerUps:ExtraDice",
        "FreePvPRealtime:Buttons:inGame:Chat:1", "FreePvPRealtime:Game:EndGame",
        "pvpProgression:Finished:FreePvP", "FreepvpProgress"})
    EXPECT_EQ(analytics.filter(event).size(), 1) << event;

  Tap("backToMenu");
  WaitForScene(SceneName::Menu);
}

TEST_F(RealtimeMatchJourney, ALossEndsTheStreakQuietlyAndADrawHasNoWinner) {
  SetRules(1, 30, 0);
  standIn.Get<standin::WinStreakExtension>().SetWins(player, 2);
  // The inner lists are the player's throws and then the rival's: a lone one against three fours
  // loses.
  server.scripts = {{{loneOne}, {threeFours}}};
  Start();
  PlayToTheEnd();
  ExpectResult("باختی");
  Wait("rivalResult/winner");
  // Leaves time for a streak's reward to join; the single 15 and the missing pips show that none
  // did.
  Run(4);
  EXPECT_EQ(Text("rewards/reward"), "15");
  EXPECT_EQ(Count("streakPip"), 0);
  Shot("realtime-lost");

  Tap("backToMenu");
  WaitForScene(SceneName::Menu);
  // Replaced before the second match starts. Neither side scores from these throws, so it ends
  // level.
  server.scripts = {{{tumbik}, {tumbik}}};
  Tap("freePlay");
  PlayToTheEnd();
  ExpectResult("مساوی");
  Expect("rewards/reward", "25");
  EXPECT_FALSE(Shows("winner"));
  Run(3);
  Shot("realtime-draw");
}

TEST_F(RealtimeMatchJourney, ATournamentMatchLeadsFromTheLeaderboardAndBack) {
  constexpr int arena = 4;
  auto& tournaments = standIn.Get<standin::TournamentExtension>();
  // From 7 the win leads to 10, which the end of the test reads back from the server.
  tournaments.SetScore(player, arena, 7);
  standIn.catalogue.EditRow("game_array", 4, SFSObject().PutInt("round_count", 1));
  // The switch is set before the start, and the missing chat button in the match shows that it is
  // obeyed.
  standIn.catalogue.SetSetting("Realtime", "enableChat", "0");
  server.scripts = {{{threeFours}, {tumbik}}};
  StartAtMenu();
  TournamentPageManager::ShowLeaderboard(TournamentManager::GetTournament(arena));
  Tap("LeaderboardDialog/play");
  Wait("rivalCard");
  EXPECT_EQ(Text("playerCard/score"), "7");
  // A rival without a score in this arena is shown as 0.
  EXPECT_EQ(Text("rivalCard/score"),
            QString::number(tournaments.Score(RivalSeat().player, arena).value_or(0)));
  EXPECT_LT(Shared<User>().Item(ResourceType::gem), 200);
  Run(1.2);
  Shot("realtime-tournament-versus");

  AwaitTurn();
  EXPECT_FALSE(Shows("chatButton"));
  Tap("rulesButton");
  Tap("GameRulesDialog/close");
  // The rules and the rival's profile are opened and closed within the turn, which must go on to
  // the end afterwards.
  Tap("rivalScorePanel/openProfile");
  Tap("close");
  PlayToTheEnd();
  ExpectResult("بردی");
  Tap("backToMenu");
  // The way back leads to the leaderboard where the match was started, not just to the menu.
  Wait("LeaderboardDialog");
  EXPECT_EQ(tournaments.Score(player, arena), 10);
  EXPECT_EQ(analytics.filter("design PvPRealtime:Buttons:inGame:Rules").size(), 1);
}

TEST_F(RealtimeMatchJourney, TheFreeMatchIsHiddenFromBeginners) {
  player.SetLevel(1);
  StartAtMenu();
  EXPECT_FALSE(Shows("freePlay"));
}

TEST_F(RealtimeMatchJourney, AStreakWithAnUnknownRewardIsNotKeptThroughTheReload) {
  // Both are set before the launch, because the errors come while the menu starts, and they stay
  // in force until the test ends.
  const ExpectedError unknown("resource list 0 not found");
  const ExpectedError failedStart("the scene Menu could not start");
  // Only the reward's id in the nested object is changed to 0; the rest of the streak stays as the
  // server sent it, so this one value is what stops the menu.
  standIn.server.Alter("WinStreak", "GetUserWinStreak", [](SFSObject& reply) {
    reply.PutSFSObject("user_win_streak",
                       SFSObject(reply.GetSFSObject("user_win_streak")).PutInt("reward_id", 0));
  });
  LaunchAsReturningPlayer();
  WaitUntil("the reload is offered", [this] { return Shows("MessageDialog"); });
  // Cleared before the answer, or the reload would fetch the same bad reply again.
  standIn.server.ClearIntercepts();
  Answer("شروع دوباره");
  WaitForScene(SceneName::Menu);
  Run(2);
  EXPECT_FALSE(Shows("MessageDialog"));
  // Three pips can only show if the streak was asked for anew; the bad one, had it been kept,
  // would have stopped the menu once more.
  WaitUntil("the streak shows", [] { return Screen::Active("winStreak/streakPip").size() == 3; });
}
