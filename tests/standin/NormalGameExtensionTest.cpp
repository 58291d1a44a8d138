#include <gtest/gtest.h>

#include "standin/extensions/NormalGameExtension.h"
#include "standin/extensions/TournamentExtension.h"
#include "tests/support/StandInClient.h"

namespace standin {
namespace {

constexpr int plain = 1;
constexpr int ladder = 2;
constexpr int multiplied = 3;
constexpr int finished = 9;

struct Move {
  QString command;
  QString fields = "{}";
};

class NormalGameExtensionTest : public testing::Test {
 protected:
  void SetUp() override { client.Enter(player); }
  void TearDown() override { EXPECT_EQ(standIn.complaints.join('\n').toStdString(), ""); }

  SFSObject Ask(const QString& extension, const Move& move) {
    return client.Ask(extension, move.command,
                      SFSObject::NewFromJsonData(move.fields).PutInt("tournament_id", tournamentId));
  }

  SFSObject Play(const std::vector<Move>& moves) {
    SFSObject reply;
    for (const Move& move : moves) reply = Ask("NormalGame", move);
    return reply;
  }

  // Throws left over from an earlier game are cleared first, or they would come up before the new
  // ones. "new_game" counts by being present, even as null; GetUserGame without it resumes.
  void Begin(int tournament, const std::vector<Faces>& throws = {}) {
    tournamentId = tournament;
    standIn.dice.ClearScript();
    for (const Faces& faces : throws) standIn.dice.Script(faces);
    Play({{"GetUserGame", R"({"new_game": null})"}});
  }

  // Order matters: `player` and `client` are built from `standIn`, which must therefore be
  // constructed first and destroyed last.
  StandIn standIn;
  Player& player = standIn.LocalPlayer();
  StandInClient client{standIn};
  int tournamentId = 0;
};

}  // namespace

TEST_F(NormalGameExtensionTest, RefusesWhatTheRulesForbid) {
  const Move first{"FirstRoll"};
  // The mask marks the dice not kept: 62 is binary 111110, all but the first die. In the throw 1,
  // 2, 3, 4, 6, 6 that keeps the 1, worth 100. 63 keeps none, and 60 keeps the worthless 2 as
  // well.
  const Move keepTheOne{"Roll", R"({"dice_indices": 62})"};
  const std::vector<std::pair<std::vector<Move>, Move>> cases{
      {{}, keepTheOne},
      {{}, {"Bank", R"({"dice_indices": 63})"}},
      {{first}, first},
      {{first}, {"Roll", R"({"dice_indices": 60})"}},
      {{first}, {"HotDiceRoll"}},
      {{first}, {"Untumbik"}},
      {{first}, {"ExtraDice", R"({"dice_index": 1})"}},
      {{first}, {"Bank", R"({"dice_indices": 62, "score": 150, "total_score": 150})"}},
      {{first}, {"Bank", R"({"dice_indices": 62, "score": 100, "total_score": 200})"}},
      {{first, {"ExtraDiceTransaction"}}, keepTheOne},
      {{first, keepTheOne}, {"ResetRound"}},
      {{first, keepTheOne}, {"Bank", R"({"dice_indices": 62, "score": 100, "total_score": 100})"}},
      {{first, keepTheOne, {"Untumbik"}, first}, {"Untumbik"}},
  };
  for (const auto& [allowed, forbidden] : cases) {
    SCOPED_TRACE(qPrintable(forbidden.command + forbidden.fields));
    // The second and third throws score nothing, which is what the last three cases build on.
    Begin(plain, {{1, 2, 3, 4, 6, 6}, {2, 2, 3, 4, 6, 6}, {2, 2, 3, 4, 6, 6}});
    Play(allowed);
    // The allowed moves must pass without complaint, or the refusal below could be due to one of
    // them.
    ASSERT_TRUE(standIn.complaints.empty());
    EXPECT_TRUE(Play({forbidden}).ContainsKey("error"));
    standIn.complaints.clear();
  }
}

TEST_F(NormalGameExtensionTest, CountsBonusesAndMultipliersAndPaysCheckPointsOnce) {
  standIn.catalogue.EditRow("game_array", 1, SFSObject().PutInt("round_count", 2));
  standIn.catalogue.EditRow("check_points", 5, SFSObject().PutInt("score", 100));
  // The first round banks 100 and reaches the check point set to 100; the second banks 8700, for
  // 8800 in all, and is past it too, yet there is one chest. With round_count at 2, that second
  // Bank also finishes the game, so nothing is left to resume.
  Begin(multiplied, {{1, 2, 3, 4, 6, 6}, {1, 2, 3, 4, 5, 6}, {2, 2, 2, 3, 3, 3}, {5, 2, 3, 4, 6, 6}});
  Play({{"FirstRoll"}, {"Bank", R"({"dice_indices": 62, "score": 100, "total_score": 100})"}});
  const SFSObject last = Play({{"FirstRoll"},
                               {"HotDiceRoll"},
                               {"HotDiceRoll"},
                               {"Bank", R"({"dice_indices": 62, "score": 8700, "total_score": 8800})"}});
  EXPECT_TRUE(last.ContainsKey("finished"));
  EXPECT_EQ(player.Balance("bronzeChest"), 1);
  EXPECT_EQ(standIn.Get<TournamentExtension>().Score(player, multiplied), 8800);
  EXPECT_FALSE(Ask("Tournament", {"LeaderBoard"}).ContainsKey("has_resume"));
}

TEST_F(NormalGameExtensionTest, TheMostHotDiceInAGameAddUpItsRounds) {
  const Faces straight{1, 2, 3, 4, 5, 6};
  const Faces aLoneOne{1, 2, 3, 4, 6, 6};
  Begin(plain, {straight, aLoneOne, straight, aLoneOne});
  // Each round has one hot dice and banks 1700, so the running total is 1700, then 3400. The most
  // in a game is 2, the sum over its rounds and not the best single round.
  for (const int total : {1700, 3400}) {
    Play({{"FirstRoll"},
          {"HotDiceRoll"},
          {"Bank", QString(R"({"dice_indices": 62, "score": 1700, "total_score": %1})").arg(total)}});
  }
  EXPECT_EQ(player.statistics.GetInt("total_hot_dices"), 2);
  EXPECT_EQ(player.statistics.GetInt("normal_game_max_hot_dice_count"), 2);
}

TEST_F(NormalGameExtensionTest, AnEntryIsPaidByTheFreeEntranceThenThePriceAndNeverByAResume) {
  const int gems = player.Balance("gem");
  Begin(ladder);
  EXPECT_EQ(player.Balance("gem"), gems);
  EXPECT_TRUE(Ask("Tournament", {"GetTournamentFreePlayed"}).ContainsKey("last_free_played"));
  Begin(ladder);
  EXPECT_EQ(player.Balance("gem"), gems - 10);

  EXPECT_TRUE(Ask("Tournament", {"LeaderBoard"}).ContainsKey("has_resume"));
  // Resumes the game, and the Begin after it enters anew under the ticket. One check covers both:
  // the balance is still down by the single price of 10.
  Play({{"GetUserGame"}});
  player.Apply({{standIn.catalogue.ResourceId("unlimitedTicket"), 1, 60'000}});
  Begin(ladder);
  EXPECT_EQ(player.Balance("gem"), gems - 10);
}

TEST_F(NormalGameExtensionTest, AFinishedTournamentPaysItsPrizeOnce) {
  tournamentId = finished;
  EXPECT_FALSE(Ask("Tournament", {"LeaderBoard"}).ContainsKey("has_reward"));
  standIn.Get<TournamentExtension>().SetScore(player, finished, 99'000);
  EXPECT_TRUE(Ask("Tournament", {"LeaderBoard"}).ContainsKey("has_reward"));
  Ask("Tournament", {"GetReward"});
  EXPECT_EQ(player.Balance("goldenChest"), 1);
  EXPECT_FALSE(Ask("Tournament", {"LeaderBoard"}).ContainsKey("has_reward"));
}

}  // namespace standin
