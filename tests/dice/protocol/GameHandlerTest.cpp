/*
 * Checks the JSON commands that the game handler sends and how it routes replies. The fixture is
 * itself a handler: its overrides write one word for each reply they read, so a single joined
 * string shows both which reader ran and in what order. Requests are caught through the
 * SendRequest event instead.
 */
#include "Watch.h"
#include "dice/protocol/GameHandler.h"

namespace {

class GameHandlerTest : public testing::Test, public GameHandler {
 protected:
  void SetUp() override { Initialize(); }
  void Receive(const QString& json) { GetRespond(SFSObject::NewFromJsonData(json)); }

  QString Name() const override { return "Mode"; }
  void RollReceived(const SFSObject&) override { read << "roll"; }
  void HotDiceRollReceived(const SFSObject&) override { read << "hot"; }
  void ResetRoundReceived(const SFSObject&) override { read << "reset"; }
  void UntumbikReceived(const SFSObject&) override { read << "untumbik"; }
  void BankReceived(const SFSObject&) override { read << "bank"; }

  QStringList read;
};

TEST_F(GameHandlerTest, SendsTheDiceAsABitField) {
  std::vector<SFSObject> sent;
  SendRequest.Subscribe(this, [&](const SFSObject& request) { sent.push_back(request); });
  // Each index sets one bit, so the order is irrelevant: 32 + 1 + 4 = 37. An empty list, as in the
  // Bank call, gives 0.
  Roll({5, 0, 2});
  ExtraDice(4);
  Bank({}, 350, 1200);
  Untumbik();

  const QStringList expected = {
      R"({"Command": "Roll", "dice_indices": 37})", R"({"Command": "ExtraDice", "dice_index": 4})",
      R"({"Command": "Bank", "dice_indices": 0, "score": 350, "total_score": 1200})",
      R"({"Command": "Untumbik"})"};
  // Must stop the test on a mismatch, since the loop indexes sent by the length of expected.
  ASSERT_EQ(std::ssize(sent), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(sent[i] == SFSObject::NewFromJsonData(expected[i])) << sent[i].ToJson().toStdString();
  }
}

TEST_F(GameHandlerTest, HandsEachReplyToItsReaderAndCountsSuccessByPresence) {
  ExtraDiceTransactionReceive.Subscribe(this, [this](bool paid) { read << (paid ? "paid" : "refused"); });
  ExtraDiceReceive.Subscribe(this, [this](const Dice& dice) { read << dice.ToString(); });
  // FirstRoll and Roll are both received, but "roll" is written only once. The transaction without
  // a success field counts as refused.
  for (const QString command :
       {"FirstRoll", "Roll", "HotDiceRoll", "ResetRound", "Untumbik", "Bank", "ExtraDiceTransaction"}) {
    Receive(QString(R"({"Command": "%1"})").arg(command));
  }
  // The field's presence decides, not its value, so even false is read as paid.
  Receive(R"({"Command": "ExtraDiceTransaction", "success": false})");
  Receive(R"({"Command": "ExtraDice", "dice": {"index": 2, "value": 5, "roll_index": 1, "nve": "x"}})");
  // The die prints as index, value, enciphered value and roll index.
  EXPECT_EQ(read.join(' '), "roll hot reset untumbik bank refused paid (2,5,x,1)");
}

}  // namespace
