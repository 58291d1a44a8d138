#include "DiceTable.h"
#include "Journey.h"
#include "app/player/User.h"
#include "dice/progression/UserHotDiceProgression.h"
#include "dicegrid/model/DiceGridGame.h"
#include "normalgame/model/NormalGame.h"
#include "social/protocol/ChatVariables.h"
#include "standin/extensions/chat/PrivateMessageExtension.h"

class AnotherAccountJourney;

namespace {

// Where the player is when the server hands the link to another account, and what of the first account the
// shared state holds there, to be forgotten.
struct Place {
  const char* name;
  void (AnotherAccountJourney::*open)();
  const char* left;
  std::function<bool()> holds;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

bool HoldsHotDice() { return Shared<UserHotDiceProgressionData>().Value() != nullptr; }

}  // namespace

class AnotherAccountJourney : public Journey, public testing::WithParamInterface<Place> {
 public:
  AnotherAccountJourney() {
    // The level of the realtime match, the grid and the chat; the tips would wait for a tap.
    player.SetLevel(3);
    LocalData::Map()
        .PutInt("checkpoint_tutorial_show", 1)
        .PutInt("multiplier_tutorial_show", 1)
        .PutNull("dice_grid_tutorial_shown")
        .PutNull("bomb_tutorial_shown");
  }

  void NormalGameAfterAThrow() {
    Shared<SceneLoader>().LoadGameScene(NormalGameManager::GetNormalGame(1), true);
    WaitForScene(SceneName::Game);
    Gone("TournamentStartPage");
    table.Roll();
  }

  void RealtimeMatch() {
    Tap("freePlay");
    Wait("RealtimeStartPage");
    Gone("RealtimeStartPage");
  }

  void DiceGrid() {
    Shared<SceneLoader>().LoadDeckGridScene(DiceGridGameManager::GetDiceGridGame(1), true);
    WaitForScene(SceneName::DiceGrid);
    Gone("TournamentStartPage");
  }

  void ChatDialog() {
    standIn.Get<standin::PrivateMessageExtension>().Deliver(standIn.store.GetPlayer(1), player, "سلام");
    Tap("socialTab");
    Tap("conversation");
    WaitUntil("the block status is known", [&] { return Shows("send") || Shows("blockNotice"); });
  }

  DiceTable table{*this};
};

namespace {

const Place places[] = {
    {"NormalGameAfterAThrow", &AnotherAccountJourney::NormalGameAfterAThrow, "board", HoldsHotDice},
    {"RealtimeMatch", &AnotherAccountJourney::RealtimeMatch, "board", HoldsHotDice},
    {"DiceGrid", &AnotherAccountJourney::DiceGrid, "board", HoldsHotDice},
    {"ChatDialog", &AnotherAccountJourney::ChatDialog, "RealtimeChatDialog",
     [] { return Shared<UserStatusDtoVariable>().Value() != nullptr; }},
};

}  // namespace

// As at the menu: the app goes on to the menu of the account that the payload brought, with no message.
TEST_P(AnotherAccountJourney, APayloadOfAnotherAccountLeadsToItsMenu) {
  StartAtMenu();
  (this->*GetParam().open)();
  WaitUntil("the first account's state", GetParam().holds);
  standin::Player& other = standIn.store.CreatePlayer("another device");
  other.name = "مسافر";
  other.SetLevel(3);
  other.SetBalance("tutorialChest", 0);

  standIn.server.HandOver(player, other);
  Gone(GetParam().left);
  WaitForScene(SceneName::Menu);
  Expect("ownName", other.name);
  EXPECT_EQ(Shared<User>().id, other.id);
  Run(2);
  EXPECT_FALSE(Shows("MessageDialog"));
  Shot(QString("another-account-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Places, AnotherAccountJourney, testing::ValuesIn(places),
                         testing::PrintToStringParamName());
