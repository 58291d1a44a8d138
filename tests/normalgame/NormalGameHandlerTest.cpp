/*
 * Feeds sample replies to a fresh handler and compares the events it raises, in order, with a list
 * of names.
 */
#include "Watch.h"
#include "normalgame/play/NormalGameHandler.h"

TEST(NormalGameHandler, RaisesEachRepliesEventsInOrder) {
  // The last two cases differ by the "finished" key. Its value is false and the game still counts
  // as finished, without the bank, reset, roll and leaderboard events.
  const std::vector<std::pair<QString, QString>> cases{
      {R"("Command": "GetUserGame", "leaderboard": [])", "Leaderboard Game"},
      {R"("Command": "GetUserGame")", "Game"},
      {R"("Command": "Untumbik", "dices": [])", "Untumbik Roll"},
      {R"("Command": "Bank", "leaderboard": [])", "Checkpoint Bank Reset Roll Leaderboard"},
      {R"("Command": "Bank", "finished": false, "leaderboard": [])", "Checkpoint Finished"},
  };
  for (const auto& [reply, expected] : cases) {
    NormalGameHandler handler;
    handler.Initialize();
    QStringList raised;
    const auto note = [&](auto& event, const char* name) {
      // The name is copied, since the parameter is gone when the event comes; the shared list
      // keeps the order.
      event.Subscribe(&handler, [&, name] { raised << name; });
    };
    note(handler.GetUserGameReceive, "Game");
    note(handler.LeaderboardReceive, "Leaderboard");
    note(handler.UntumbikReceive, "Untumbik");
    note(handler.RollReceive, "Roll");
    note(handler.UpdateCheckpoint, "Checkpoint");
    note(handler.BankReceive, "Bank");
    note(handler.ResetRoundReceive, "Reset");
    note(handler.GameFinished, "Finished");

    handler.GetRespond(SFSObject::NewFromJsonData("{" + reply + "}"));
    EXPECT_EQ(raised.join(' '), expected);
  }
}
