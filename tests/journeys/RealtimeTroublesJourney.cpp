#include "RealtimeFixture.h"
#include "platform/runtime/Application.h"
#include "standin/extensions/realtime/WinStreakExtension.h"

namespace {

// The length of a turn in seconds. The long pauses are written in terms of it, so that they still
// cross the same turn limits if it changes.
constexpr int rollTime = 10;

// A match that ends shows its verdict.
enum class Ending { Menu, Won, Lost, Reload };

// Declared ahead because Trouble takes the journey by reference, while the journey in turn needs
// Trouble complete as its parameter type.
class RealtimeTroublesJourney;
using Play = RealtimeTroublesJourney;

struct Trouble {
  const char* name;
  Ending ending;
  // A plain function pointer, so the lambdas in the tables cannot capture anything. All they need
  // has to come through the journey they are given.
  void (*happen)(Play&);
};

class RealtimeTroublesJourney : public RealtimeFixture, public testing::WithParamInterface<Trouble> {
 public:
  // Works for replies to the client's own commands as well as for pushes such as RivalBank, since
  // both go out under the same extension name.
  void Alter(const QString& command, std::function<void(SFSObject&)> change) {
    standIn.server.Alter("RealtimeGame", command, std::move(change));
  }

  void AlterOnce(const QString& command, std::function<void(SFSObject&)> change) {
    // The flag sits behind a shared pointer because std::function may copy the lambda, and all
    // copies must agree on whether the change was made. exchange returns the old value, so the
    // first message finds false and is changed, and later ones pass as they are.
    Alter(command, [change, done = std::make_shared<bool>()](SFSObject& reply) {
      if (!std::exchange(*done, true)) change(reply);
    });
  }

  // No frame is run between the two SetPaused calls, so the client meets the whole jump of the
  // clock at once on resume. The short run afterwards lets it react.
  void Pause(int seconds) {
    Application::SetPaused(true);
    Clock::Skip(std::chrono::seconds(seconds));
    Application::SetPaused(false);
    Run(0.1);
  }

  void RunUntilSecondsLeft(double seconds) {
    // Measured against the server's deadline in milliseconds, not against what the client shows.
    // With 10000 ms left and 2 asked for, it runs 10 - 2 = 8 seconds. More time than asked for
    // must still be left.
    Run((server.MatchOf(player).Deadline() - standin::Now()) / 1000.0 - seconds);
  }

  // Makes the client take the server's state, as it does when a rival moves out of turn.
  void ForceSync() {
    // Compared with the count before the push rather than with a fixed number, so a case can force
    // a sync more than once. The last second gives the reply time to reach the board.
    const int before = Sent("Sync");
    server.Push(player, "RivalFirstRoll", SFSObject().PutSFSArray("dices", RivalSeat().round.DiceRecords()));
    WaitUntil("the client syncs", [&] { return Sent("Sync") > before; });
    Run(1);
  }

  void GiveUp() {
    Tap("exit");
    Answer("بله");
  }
};

// gtest finds this by the argument's type, and PrintToStringParamName builds the test names from
// it. Names must therefore be unique within a suite and hold only letters, digits and underscores.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

const Trouble searchTroubles[] = {
    {"CancelledSearch", Ending::Menu,
     [](Play& game) {
       // A bot that waits 100 seconds cannot join before the cancel is tapped, so the search can
       // end in the menu.
       game.server.botWaitSeconds = 100;
       game.standIn.catalogue.RemoveSetting("Realtime", "cancelMatchMakeDelay");
       game.standIn.catalogue.RemoveSetting("Realtime", "matchMakeTimeout");
       game.standIn.catalogue.RemoveSetting("Realtime", "changeTurnDelay");
       game.Alter("FindMatch",
                  [](SFSObject& reply) { reply.PutNull("rejected").PutLong("turn_start_time", 0); });
       game.Search();
       game.Tap("cancelSearch");
     }},
    {"SearchTimeout", Ending::Menu,
     [](Play& game) {
       game.server.botWaitSeconds = 100;
       // The timeout of 4 is far below the bot's wait of 100, so the search runs out before a
       // rival can turn up.
       game.standIn.catalogue.SetSetting("Realtime", "matchMakeTimeout", "4");
       game.Search();
       game.Expect("message", "حریفی پیدا نشد!");
       game.Run(0.4);
       game.Shot("realtime-no-rival");
       game.Answer("باشه");
     }},
    {"CancelCrossesTheMatch", Ending::Lost,
     [](Play& game) {
       game.server.botWaitSeconds = 3;
       // The late delivery leaves room for the cancel to cross the match on its way. The rival's
       // card still appears, and the match then has to be played like any other.
       game.standIn.server.Delay("RealtimeGame", "FindMatch", 1);
       game.Search();
       game.Wait("cancelSearch");
       game.Run(0.3);
       game.Tap("cancelSearch");
       game.Wait("rivalCard");
     }},
};

const Trouble clockTroubles[] = {
    {"OwnTimeoutInMidRound", Ending::Lost,
     [](Play& game) {
       // Only die 0 scores in the next turn, and it is not among the last rolled in this one.
       game.server.scripts[0] = {
           Play::straight, Play::loneOne, {2, 5, 3, 4, 6, 6}, Play::loneOne, Play::straight};
       game.Start();
       for (int roll = 0; roll < 2; ++roll) {
         game.table.Roll();
         game.table.KeepBest();
       }
       game.table.Roll();
       game.Tap("extraDice");
       game.RunUntilSecondsLeft(2);
       game.Shot("realtime-time-warning");
       game.Wait("scorePanel/timedOut");
       game.Run(1);
       game.Shot("realtime-timeout");
       EXPECT_TRUE(game.sounds.contains("LostTime"));
       EXPECT_FALSE(game.Shows("boardMessage"));

       game.AwaitTurn();
       game.sounds.clear();
       game.table.Roll();
       EXPECT_FALSE(game.sounds.contains("tumbik"));
       game.table.KeepBest();
       game.table.Roll();
       // The straight of the lost turn had counted as hot dice. The new straight is rolled but not
       // yet kept, so a count other than 0 would be left over from the lost turn.
       EXPECT_EQ(game.table.Board().HotDiceCount(), 0);
       game.table.KeepBest();
       game.Bank();
       EXPECT_EQ(game.Sent("ExtraDice"), 0);
       EXPECT_EQ(game.Sent("Sync"), 1);
     }},
    {"TimeoutDuringAPowerUp", Ending::Lost,
     [](Play& game) {
       game.server.scripts[0] = {Play::loneOne};
       game.Start();
       game.table.Roll();
       // With 0.15 seconds left the turn runs out before the power-up gets to the server, so no
       // ResetRound may be sent afterwards.
       game.RunUntilSecondsLeft(0.15);
       game.Tap("resetRound");
       game.Wait("rivalTurn");
       EXPECT_EQ(game.Sent("ResetRound"), 0);
     }},
    {"TwoTimeoutsWithoutARoll", Ending::Lost,
     [](Play& game) {
       // The two tumbiks belong to the two turns that pass without a roll. The third turn must get
       // the three fours, so a tumbik sound there would mean that a missed turn had left its roll
       // behind.
       game.server.scripts[0] = {Play::tumbik, Play::tumbik, Play::threeFours};
       game.SetRules(4, rollTime, 3);
       game.Start();
       game.WaitUntil(
           "two turns are lost", [&] { return game.Count("scorePanel/timedOut") == 2; }, 90);
       game.AwaitTurn();
       game.sounds.clear();
       game.table.Roll();
       EXPECT_FALSE(game.sounds.contains("tumbik"));
       game.table.KeepBest();
       game.Bank();
     }},
    {"RivalTimeoutAfterHotDice", Ending::Lost,
     [](Play& game) {
       game.server.scripts[1] = {Play::straight, Play::loneOne, Play::straight, Play::threeFours};
       game.Start();
       game.PlayTurn();
       game.Wait("hotDiceEffect");
       // Putting the bot to sleep just after its hot dice makes the rival lose a round that
       // already holds a bonus. Its next straight must again earn +100, the bonus of a first hot
       // dice, and not a higher one carried over.
       game.server.botAwake = false;
       game.AwaitTurn();
       game.Wait("rivalScorePanel/timedOut");
       game.server.botAwake = true;
       game.PlayTurn();
       game.Wait("hotDiceBonus");
       EXPECT_EQ(game.Text("hotDiceBonus"), "+100");
     }},
    {"OwnTimeoutLimit", Ending::Lost,
     [](Play& game) {
       game.Start();
       game.Wait("RealtimeEndPage", 90);
       game.ExpectResult("باختی");
       game.Wait("noRewards");
       // The player never rolls, so the two lost turns alone take the round index from 0 to 2 and
       // end the match.
       EXPECT_EQ(game.OwnSeat().round.index, 2);
     }},
    {"RivalTimeoutLimit", Ending::Won,
     [](Play& game) {
       game.server.botAwake = false;
       game.Start();
       game.PlayToTheEnd();
       game.ExpectResult("بردی");
       EXPECT_EQ(game.Sent("Bank"), 2);
     }},
    {"RejectedLateRoll", Ending::Lost,
     [](Play& game) {
       game.Start();
       game.RunUntilSecondsLeft(0.2);
       game.Tap("cup");
       game.Wait("scorePanel/timedOut");
       EXPECT_EQ(game.Sent("FirstRoll"), 1);
       // The roll did leave in time to be sent, yet the turn is lost. The rejected Bank that
       // follows must not mark a second timeout on the panel.
       game.server.Push(game.player, "Bank", SFSObject().PutNull("rejected"));
       game.Wait("rivalTurn");
       EXPECT_EQ(game.Count("scorePanel/timedOut"), 1);
     }},
    {"ShortPause", Ending::Lost,
     [](Play& game) {
       game.server.scripts[0] = {Play::loneOne};
       game.Start();
       game.table.Roll();
       game.Pause(3);
       // A turn update waits in the socket, and is handled in the frame that carries the next pause.
       game.server.Push(game.player, "RivalPick", game.server.MatchOf(game.player).TurnFields());
       game.Pause(3);
       // Brackets the moment of the timeout: nothing may show 0.3 seconds before the server's
       // deadline, and it must show within the next 0.6, so at most 0.3 late. Two pauses of 3
       // seconds must not shift the client's clock further than that.
       game.RunUntilSecondsLeft(0.3);
       EXPECT_FALSE(game.Shows("timedOut"));
       game.Wait("timedOut", 0.6);
     }},
    {"PauseThroughSeveralTurns", Ending::Lost,
     [](Play& game) {
       game.SetRules(4, rollTime, 3);
       game.server.scripts[1] = {Play::threeFours, Play::threeFours};
       game.Start();
       game.table.Roll();
       // With a turn of 10 seconds this is 2 * 10 + 12 = 32 seconds, enough for two turns of the
       // player to run out with a rival's turn after each. The round index therefore stands at 2
       // on return.
       game.Pause(2 * rollTime + 12);
       game.AwaitTurn();
       EXPECT_EQ(game.OwnSeat().round.index, 2);
     }},
    {"UntumbikBeforeALongPause", Ending::Lost,
     [](Play& game) {
       game.server.scripts[0] = {Play::tumbik, Play::loneOne, Play::loneOne};
       game.Start();
       game.table.Roll();
       game.Tap("untumbik");
       // By the resume the server has timed the turn out, the rival has played, and the turn is back.
       game.Pause(rollTime + 8);
       game.AwaitTurn();
       // The tap came right before the pause and belongs to a turn that is over by the resume, so
       // it must not be sent late. Only one round has been lost, hence index 1.
       EXPECT_EQ(game.Sent("Untumbik"), 0);
       EXPECT_EQ(game.OwnSeat().round.index, 1);
     }},
    {"PauseIntoTheRivalsTurn", Ending::Lost,
     [](Play& game) {
       game.Start();
       game.table.Roll();
       game.Pause(rollTime + 4);
     }},
};

const Trouble linkTroubles[] = {
    {"RepliesASecondLate", Ending::Lost,
     [](Play& game) {
       game.standIn.server.Delay("RealtimeGame", "", 1);
       game.Start();
     }},
    {"PushesInAHeap", Ending::Lost,
     [](Play& game) {
       game.server.scripts[1] = {Play::straight, Play::threeFours};
       // The first roll is held 1.9 seconds longer than the hot dice roll, which brings the two
       // that much closer together. The client must settle the heap with a single sync and start
       // its own turn with an empty tray.
       game.standIn.server.Delay("RealtimeGame", "RivalFirstRoll", 5.8);
       game.standIn.server.Delay("RealtimeGame", "RivalHotDiceRoll", 3.9);
       game.Start();
       game.PlayTurn();
       game.Expect("rivalScorePanel/totalScore", "1600");
       game.AwaitTurn();
       game.standIn.server.ClearIntercepts();
       EXPECT_TRUE(game.table.Board().TrayDices().empty());
       EXPECT_EQ(game.Sent("Sync"), 1);
     }},
    {"SyncInMidRound", Ending::Won,
     [](Play& game) {
       game.server.scripts[0] = {Play::straight, Play::loneOne, {2, 5, 3, 4, 6, 6}, Play::tumbik};
       game.Start();
       for (int roll = 0; roll < 2; ++roll) {
         game.table.Roll();
         game.table.KeepBest();
       }
       game.table.Roll();
       game.ForceSync();
       // The sync must restore the hot dice count along with the points. Keeping the 5 of the roll
       // on the board then adds 50, which gives the 1750 banked at the end, as the tumbik in
       // between is undone.
       EXPECT_EQ(game.Text("scorePanel/totalScore"), "1700");
       EXPECT_EQ(game.table.Board().HotDiceCount(), 1);
       game.table.KeepBest();
       game.table.Roll();
       game.Tap("untumbik");
       game.AwaitTurn();
       game.ForceSync();
       game.Bank();
       EXPECT_EQ(game.OwnSeat().Score(), 1750);
     }},
    {"SyncWithoutRounds", Ending::Lost,
     [](Play& game) {
       game.Alter("Sync", [](SFSObject& reply) {
         reply.PutSFSArray("rival_rounds", {}).RemoveElement("player_rounds");
       });
       game.Start();
     }},
    {"ImpossibleIndices", Ending::Lost,
     [](Play& game) {
       game.server.scripts = {{{Play::tumbik}, {{2, 2, 2, 1, 1, 3}, Play::tumbik, {6}}}};
       game.AlterOnce("RivalExtraDice", [](SFSObject& push) {
         // A roll has six dice with indices 0 to 5, so 6 is just past the end, and round 40 is far
         // beyond the match. Each message is spoilt once, and the match has to go on to its normal
         // end.
         push.PutSFSObject("dice", push.GetSFSObject("dice").PutInt("index", 6));
       });
       game.AlterOnce("RivalBank", [](SFSObject& push) {
         push.PutSFSObject("previous_round", push.GetSFSObject("previous_round").PutInt("index", 40));
       });
       game.AlterOnce("Bank", [](SFSObject& reply) { reply.RemoveElement("previous_round"); });
       game.Start();
     }},
    {"UnpaidExtraDie", Ending::Lost,
     [](Play& game) {
       game.server.scripts[0] = {Play::loneOne};
       game.Alter("ExtraDiceTransaction", [&game](SFSObject& reply) {
         reply.RemoveElement("success");
         // The server's seat is put back too, so that both sides agree that no extra die is due.
         // Otherwise the server would still wait for a pick that the client does not offer.
         game.OwnSeat().round.extraDiePending = false;
       });
       game.Start();
       game.table.Roll();
       game.Tap("extraDice");
       game.Run(1);
       game.table.KeepBest();
       game.Bank();
       EXPECT_EQ(game.OwnSeat().Score(), 100);
     }},
    {"StreakCompletedUnseen", Ending::Won,
     [](Play& game) {
       game.standIn.server.Drop("WinStreak", "GetUserWinStreak");
       // Two wins are on record and this match brings the third, but the client was never told of
       // the streak. The reward must show all the same.
       game.standIn.Get<standin::WinStreakExtension>().SetWins(game.player, 2);
       game.server.scripts = {{{Play::loneOne}, {Play::tumbik}}};
       game.SetRules(1, rollTime, 0);
       game.Start();
       game.PlayToTheEnd();
       game.Expect("rewards", "30");
     }},
    {"ResultComesAtTheThirdAsking", Ending::Lost,
     [](Play& game) {
       game.Alter("GameFinished", [&game](SFSObject& reply) {
         // The change stays in place and picks its damage by the number of requests sent so far:
         // the first reply lacks a score, the second is rejected, and the third goes through
         // untouched.
         if (game.Sent("GameFinished") == 1) reply.RemoveElement("player_score");
         if (game.Sent("GameFinished") == 2) reply.PutNull("rejected");
       });
       game.SetRules(1, rollTime, 0);
       game.Start();
       game.PlayToTheEnd();
       EXPECT_EQ(game.Sent("GameFinished"), 3);
     }},
    {"PlayerGivesUp", Ending::Lost,
     [](Play& game) {
       game.AlterOnce("GameFinished", [](SFSObject& reply) { reply.PutNull("rejected"); });
       game.Start();
       game.Tap("exit");
       // Answering no must leave the match playable, which the roll after it shows. Only then does
       // the player really give up.
       game.Answer("خیر");
       game.table.Roll();
       game.GiveUp();
       game.Wait("playerResult/gaveUp");
       game.ExpectResult("باختی");
       game.Wait("noRewards");
       game.Run(1);
       game.Shot("realtime-gave-up");
     }},
    {"RivalGivesUp", Ending::Won,
     [](Play& game) {
       game.Start();
       // The rival leaves while the player's roll is under way, so the result has to win over an
       // unfinished turn.
       game.Tap("cup");
       game.server.Withdraw(game.RivalSeat().player, standin::Seat::Departure::GaveUp);
       game.Wait("rivalResult/gaveUp");
       game.ExpectResult("بردی");
     }},
    {"CutLink", Ending::Reload,
     [](Play& game) {
       game.Start();
       game.PlayTurn();
       game.Run(2.5);
       game.standIn.server.CutLink();
     }},
};

TEST_P(RealtimeTroublesJourney, LeadsBackToTheMenu) {
  // Set before the case runs, so that a case can call SetRules again ahead of its Start and have
  // the last word.
  SetRules(3, rollTime, 2);
  GetParam().happen(*this);
  if (const Ending ending = GetParam().ending; ending == Ending::Won || ending == Ending::Lost) {
    // Also called for cases that have already reached the end page, so it has to cope with a match
    // that is over.
    PlayToTheEnd();
    Wait("rewards");
    ExpectResult(ending == Ending::Won ? "بردی" : "باختی");
    Tap("backToMenu");
  } else if (GetParam().ending == Ending::Reload) {
    Answer("تلاش دوباره");
  }
  WaitForScene(SceneName::Menu);
  Tap("freePlay");
  // The search of the case itself is already in the count, so only a rise shows that a second one
  // began.
  const int searches = Sent("FindMatch");
  WaitUntil("a new search begins", [&] { return Sent("FindMatch") > searches; });
}

// A trouble runs only if it stands in one of the three arrays. The prefix goes in front of the
// test name, as in Search/RealtimeTroublesJourney.LeadsBackToTheMenu/SearchTimeout.
INSTANTIATE_TEST_SUITE_P(Search, RealtimeTroublesJourney, testing::ValuesIn(searchTroubles),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Clock, RealtimeTroublesJourney, testing::ValuesIn(clockTroubles),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Link, RealtimeTroublesJourney, testing::ValuesIn(linkTroubles),
                         testing::PrintToStringParamName());

}  // namespace
