/*
 * Passes server messages as JSON to the realtime handler and compares the events they raise, by
 * name and in order. The fixture is itself the handler, so each test starts with a fresh one and
 * an empty list of raised names. The streak is the exception: it lives in shared data outside the
 * handler.
 */
#include "SmallCatalogue.h"
#include "realtime/protocol/RealtimeGameHandler.h"
#include "realtime/streak/UserWinStreak.h"

namespace {

class RealtimeGameHandlerTest : public testing::Test, public RealtimeGameHandler {
 protected:
  void SetUp() override {
    SmallCatalogue::Load();
    Initialize();
  }
  void Receive(const QString& json) { GetRespond(SFSObject::NewFromJsonData(json)); }

  // Drops the event's arguments and records only its name, so one helper serves events of any
  // signature.
  template <class... Args>
  void Note(Event<Args...>& event, const QString& name) {
    event.Subscribe(this, [this, name] { raised << name; });
  }

  QStringList raised;
};

TEST_F(RealtimeGameHandlerTest, RaisesTheTimerThenTheRejectionOrTheReply) {
  Note(TimerUpdateReceive, "timer");
  Note(Rejected, "rejected");
  Note(SyncReceive, "sync");
  Note(FindMatchReceive, "found");
  Note(CancelFindMatchReceive, "cancelled");
  Note(RivalUntumbikReceive, "untumbik");
  Note(RivalBankReceive, "bank");
  Note(RivalPickReceive, "pick");
  Note(GameFinishReceive, "result");
  Note(Shared<UserWinStreakData>().ValueChanged, "streak");
  Note(OnWinStreakRewardGained, "completed");

  // Begins with a comma because it is pasted right after the command's value. Without
  // turn_start_time a Sync raises nothing, as the third case shows.
  const QString turn = R"(, "current_turn_id": 7, "turn_start_time": {"$long": 5})";
  // For "rejected" and "hasGame" the key's presence counts, even when its value is null. A field
  // of the wrong kind, such as the number in RivalBank, silences the message. A finished game
  // without the rival's score raises no result but still updates the streak.
  const std::vector<std::tuple<QString, QString, QString>> cases{
      {"Sync", turn + R"(, "rejected": null)", "timer rejected"},
      {"Sync", turn, "timer sync"},
      {"Sync", R"(, "current_turn_id": 7)", ""},
      {"FindMatch", turn, "timer"},
      {"CancelFindMatch", "", "cancelled"},
      {"CancelFindMatch", R"(, "hasGame": null)", ""},
      {"RivalUntumbik", turn + R"(, "dices": [])", "timer untumbik"},
      {"RivalBank", R"(, "dice_indices": 3)", ""},
      {"RivalPick", R"(, "index": 3)", "pick"},
      {"SendTextMessage", turn, ""},
      {"GameFinished", R"(, "player_score": 1, "user_win_streak": {"goal": 3, "reward_id": 5})", "streak"},
      {"GameFinished",
       R"(, "win_streak_completed": null, "user_win_streak": {"goal": 3, "reward_id": 5}, "player_score": 1,)"
       R"( "rival_score": 0)",
       "result streak completed"}};
  for (const auto& [command, fields, expected] : cases) {
    raised.clear();
    Receive(QString(R"({"Command": "%1"%2})").arg(command, fields));
    EXPECT_EQ(raised.join(' '), expected) << (command + fields).toStdString();
  }
}

// Reward 99 is not in the catalogue, so the message throws and no streak may be left behind.
TEST_F(RealtimeGameHandlerTest, KeepsNoStreakWhoseRewardIsUnknown) {
  EXPECT_ANY_THROW(
      Receive(R"({"Command": "GameFinished", "user_win_streak": {"goal": 3, "reward_id": 99}})"));
  EXPECT_FALSE(Shared<UserWinStreakData>().Value());
}

// Nothing is cleared between the two messages, so one list holds both results. Rounds sent as 2,
// 0, 1 come out sorted by index. Of the dice -1, 5 and 6 only 5 survives, the last valid index.
TEST_F(RealtimeGameHandlerTest, OrdersRoundsAndDropsImpossibleDice) {
  SyncReceive.Subscribe(this, [this](const RealtimeSyncResult& result) {
    for (const Round& round : result.playerRounds) raised << QString("round%1").arg(round.index);
  });
  RivalRollReceive.Subscribe(this, [this](const std::vector<Dice>& dices) {
    for (const Dice& dice : dices) raised << QString("die%1").arg(dice.index);
  });
  Receive(R"({"Command": "Sync", "current_turn_id": 7, "turn_start_time": {"$long": 5},
              "player_rounds": [{"index": 2}, {"index": 0}, {"index": 1}]})");
  Receive(R"({"Command": "RivalRoll", "dices": [{"index": -1}, {"index": 5}, {"index": 6}]})");
  EXPECT_EQ(raised.join(' '), "round0 round1 round2 die5");
}

}  // namespace
