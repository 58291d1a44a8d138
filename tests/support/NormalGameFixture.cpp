/*
 * Opens normal games and banks their rounds by taps, comparing the totals on the server and on
 * screen. Open stores the tournament that ServerGame loads by, so it must come before Bank; Start
 * does the whole way from the launch.
 */
#include "NormalGameFixture.h"

#include "normalgame/model/NormalGame.h"

NormalGameFixture::NormalGameFixture() {
  LocalData::Map().PutInt("checkpoint_tutorial_show", 1).PutInt("multiplier_tutorial_show", 1);
}

void NormalGameFixture::Open(int tournament, bool newGame) {
  tournamentId = tournament;
  Shared<SceneLoader>().LoadGameScene(NormalGameManager::GetNormalGame(tournament), newGame);
  WaitForScene(SceneName::Game);
  Wait("TournamentStartPage");
}

void NormalGameFixture::Start(int tournament, bool newGame) {
  StartAtMenu();
  Open(tournament, newGame);
  Gone("TournamentStartPage");
}

void NormalGameFixture::Bank(int expectedTotal) {
  // Read before the tap, so that the wait can tell the next round from this one: after round 2 it
  // needs an index above 2 and an enabled cup.
  const int round = ServerGame().round.index;
  Tap("bank");
  WaitUntil("the next round opens",
            [&] { return ServerGame().round.index > round && table.Board().cup->IsEnabled(); });
  EXPECT_EQ(ServerGame().TotalScore(), expectedTotal);
  ExpectTotal(expectedTotal);
}

void NormalGameFixture::ExpectTotal(int expected) {
  EXPECT_EQ(Text("totalScore"), QString::number(expected));
}

void NormalGameFixture::SetRoundCount(int count) {
  // The game with id 3 keeps its own round count.
  for (const int game : {1, 2})
    standIn.catalogue.EditRow("game_array", game, SFSObject().PutInt("round_count", count));
}

standin::NormalGameExtension::Game NormalGameFixture::ServerGame() {
  return standIn.Get<standin::NormalGameExtension>().Load(player, tournamentId);
}
