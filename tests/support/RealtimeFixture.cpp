/*
 * Plays realtime matches through the app's own screen and compares what it shows with the seats
 * the server holds. Start passes the menu and matchmaking. PlayToTheEnd then repeats PlayTurn
 * until the end page shows, checking the panels before each turn.
 */
#include "RealtimeFixture.h"

#include "dice/score/PlayerScorePanel.h"

namespace {

constexpr int freeGame = 1;
constexpr double longestWait = 120;

}  // namespace

RealtimeFixture::RealtimeFixture() {
  player.SetLevel(3);
  server.botWaitSeconds = 0.5;
}

void RealtimeFixture::SetRules(int roundCount, int rollTime, int timeoutLimit) {
  standin::Catalogue& catalogue = standIn.catalogue;
  // The round count belongs to the general game row, found through the realtime row's game_id, so
  // the rules are spread over two tables.
  catalogue.EditRow("game_array", catalogue.Row("realtime_game_array", freeGame).GetInt("game_id"),
                    SFSObject().PutInt("round_count", roundCount));
  catalogue.EditRow("realtime_game_array", freeGame,
                    SFSObject().PutInt("roll_time", rollTime).PutInt("timeout_limit", timeoutLimit));
}

void RealtimeFixture::Search() {
  StartAtMenu();
  Tap("freePlay");
  Wait("RealtimeStartPage");
}

void RealtimeFixture::Start() {
  Search();
  Gone("RealtimeStartPage");
}

void RealtimeFixture::AwaitTurn() {
  WaitUntil(
      "the player may roll", [this] { return CanRoll(); }, longestWait);
}

void RealtimeFixture::PlayTurn() {
  AwaitTurn();
  table.Roll();
  table.KeepBest();
  Bank();
}

void RealtimeFixture::Bank() {
  // Earlier turns have sent Bank too, so the wait is for a count above this one, not for any Bank.
  const int before = Sent("Bank");
  Tap("bank");
  WaitUntil("the bank is sent", [&] { return Sent("Bank") > before; });
}

void RealtimeFixture::PlayToTheEnd() {
  for (;;) {
    // The match can end while the rival plays, so waiting for the cup alone could time out.
    WaitUntil(
        "the match goes on", [this] { return CanRoll() || Shows("RealtimeEndPage"); }, longestWait);
    if (Shows("RealtimeEndPage")) return;
    ExpectPanelsToAgreeWithServer();
    PlayTurn();
  }
}

void RealtimeFixture::ExpectResult(const QString& verdict) {
  Expect("verdict", verdict);
  EXPECT_EQ(Text("playerResult/finalScore"), QString::number(OwnSeat().Score()));
  EXPECT_EQ(Text("rivalResult/finalScore"), QString::number(RivalSeat().Score()));
}

void RealtimeFixture::ExpectPanelsToAgreeWithServer() {
  for (const auto& [name, seat] :
       {std::pair(QString("scorePanel"), &OwnSeat()), {"rivalScorePanel", &RivalSeat()}}) {
    EXPECT_EQ(Get<PlayerScorePanel>(name)->TotalScore(), seat->Score()) << name.toStdString();
    EXPECT_EQ(Count(name + "/brokenHeart"), seat->Sum("timeout")) << name.toStdString();
  }
}

bool RealtimeFixture::CanRoll() const {
  // With no cup on screen value(0) is null and the answer is false. A cup under a cover does not
  // count either, since a tap would not reach it.
  const auto* cup = qobject_cast<Button*>(Screen::Active("cup").value(0));
  return cup && cup->interactable && !Screen::Cover(cup);
}
