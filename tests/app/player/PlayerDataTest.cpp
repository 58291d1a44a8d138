/*
 * Checks the player's data as the app builds it from server replies: settings, resources, levels,
 * holdings, skins, game definitions, and the account and profile requests. Most tests start from
 * the small catalogue that the fixture loads, and then change the shared user or feed a handler a
 * reply. What comes out is often a signal, so the tests subscribe first, write what they hear into
 * a string or list, and compare that. The limits of int and of time spans are tried as well, since
 * amounts and durations come from outside.
 */
#include "SmallCatalogue.h"
#include "app/collections/CollectionManager.h"
#include "app/games/Game.h"
#include "app/levels/LevelManager.h"
#include "app/player/ProfileHandler.h"
#include "app/player/UserHandler.h"
#include "app/resources/ResourceManager.h"
#include "platform/runtime/Errors.h"

using namespace SmallCatalogue;
using std::chrono::seconds;
using testing::ElementsAre;
using namespace std::chrono_literals;

class PlayerDataTest : public testing::Test, public Owner {
 protected:
  // The user below is shared and outlives a single test, so loading here puts it back to the
  // catalogue's state each time.
  PlayerDataTest() { Load(); }

  User& user = Shared<User>();
};

TEST(SettingsTest, DefaultsCoverMissingRowsButNotMalformedOnes) {
  Settings settings;
  // Planted before Initialize, which must replace the rows and not add to them. Of two rows with
  // the same type and key the later one wins, so "n" reads as 2.
  settings.Add({"Old", "row", "1"});
  settings.Initialize(
      Sfs(R"({"rows": [{"type": "A", "key": "n", "value": "1"}, {"type": "A", "key": "n", "value": "2"},
    {"type": "A", "key": "off", "value": "0"}, {"type": "A", "key": "word", "value": "true"},
    {"type": "A", "key": "time", "value": "1800000000000"}]})")
          .GetSFSArray("rows"));

  EXPECT_FALSE(settings.Has("Old", "row"));
  EXPECT_EQ(settings.GetInt("A", "n", 9), 2);
  EXPECT_EQ(settings.GetInt("A", "absent", 9), 9);
  // The time fits a long but not an int, so GetInt below throws for the same row rather than cut
  // it down.
  EXPECT_EQ(settings.GetLong("A", "time"), now);
  // Any number other than 0 is true: "n" holds 2.
  EXPECT_TRUE(settings.GetBool("A", "n"));
  EXPECT_FALSE(settings.GetBool("A", "off", true));
  // On the row itself the default also stands in for text that is no number. Asked through the
  // settings, as on the next line, a default covers only a missing row, and malformed text throws.
  EXPECT_EQ(settings.Get("A", "word")->GetInt(9), 9);
  EXPECT_THROW(settings.GetBool("A", "word", true), Failure);
  EXPECT_THROW(settings.GetInt("A", "time"), Failure);
  EXPECT_THROW(settings.GetString("A", "absent"), Failure);
}

TEST_F(PlayerDataTest, ResourcesAreTypedCardsOrNamedItems) {
  EXPECT_EQ(Statics::Id(ResourceType::quvestoCoin), coin);
  EXPECT_EQ(ResourceManager::GetResource(card)->resourceName, "");
  EXPECT_EQ(ResourceManager::GetResource(61)->resourceName, "Gem");
  EXPECT_FALSE(ResourceListItem::New(gem, 1).IsPhysical());
  EXPECT_FALSE(ResourceListItem::New(card, 1).IsPhysical());
  EXPECT_TRUE(ResourceListItem::New(samovar, 1).IsPhysical());
  // The type exists in the code but the catalogue has no row for it, so there is no id to give.
  EXPECT_THROW(Statics::Id(ResourceType::goldenChest), Failure);
  EXPECT_THROW(ResourceManager::GetResourceList(99), Failure);
  EXPECT_THROW(ResourceManager::GetResourceList(gemsAndCoins)->ResourceItem(), Failure);
}

// The longest span that a time from outside is held to, in whole seconds.
constexpr seconds longest{(latestUnixMillis - earliestUnixMillis) / 1000};

// Part seconds are dropped, so 1500 ms give 1 s. Values beyond the longest span are held to it on
// both sides, and an absent duration stays absent, which is not the same as 0.
TEST_F(PlayerDataTest, DurationsComeAsIntOrLongMillisecondsAndAreHeldToTheLongestSpan) {
  const std::pair<SFSObject, std::optional<seconds>> cases[] = {
      {SFSObject().PutInt("duration", 1500), 1s},
      {SFSObject().PutLong("duration", 2'592'000'000), 2'592'000s},
      {SFSObject().PutLong("duration", std::numeric_limits<qint64>::max()), longest},
      {SFSObject().PutLong("duration", std::numeric_limits<qint64>::min()), -longest},
      {SFSObject(), std::nullopt},
  };
  for (const auto& [data, duration] : cases) EXPECT_EQ(ResourceListItem::New(data).duration, duration);
}

TEST_F(PlayerDataTest, MergingAddsTimeToTimedItemsAndAmountsToTheRestAndStopsAtTheEnds) {
  using Item = ResourceListItem;
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  const auto never = ResourceListItem::New(SFSObject()
                                               .PutInt("id", 1)
                                               .PutInt("resource_id", ticket)
                                               .PutLong("duration", std::numeric_limits<qint64>::max()));
  // In the expected lines a duration of -1 stands for none. The first case adds 3600 + 1800 = 5400
  // s to the ticket and leaves its amount at 1; xp becomes 10 + 1 = 11 and drops the 60 s, because
  // the item it merges into has no time. In the second, amounts stop at the ends of int, while
  // seconds have room for twice that. In the third, the span is already the longest and stays
  // there; its amount is 0 because the data gave none.
  const struct {
    std::vector<Item> first, second;
    std::vector<std::tuple<int, int, qint64>> lines;
  } cases[] = {
      {{Item::New(ticket, 1, 3600s), Item::New(xp, 10), Item::New(gem, 50)},
       {Item::New(gem, 30), Item::New(ticket, 5, 1800s), Item::New(xp, 1, 60s)},
       {{gem, 80, -1}, {xp, 11, -1}, {ticket, 1, 5400}}},
      {{Item::New(ticket, 1, seconds(most)), Item::New(gem, most), Item::New(xp, least)},
       {Item::New(ticket, 1, seconds(most)), Item::New(gem, 1), Item::New(xp, -1)},
       {{gem, most, -1}, {xp, least, -1}, {ticket, 1, 2 * qint64{most}}}},
      {{never}, {never}, {{ticket, 0, longest.count()}}},
  };
  for (const auto& [first, second, expected] : cases) {
    const auto merged =
        ResourceList::MergeResourceLists({ResourceList::New(first), ResourceList::New(second)});
    std::vector<std::tuple<int, int, qint64>> lines;
    for (const Item& item : merged->resourceItems)
      lines.emplace_back(item.resourceId, item.Amount(), item.duration.value_or(-1s).count());
    EXPECT_EQ(lines, expected);
  }
  // The lowest int has no positive counterpart: 2147483648 is one more than fits, so the result is
  // held to 2147483647.
  EXPECT_EQ(Item::New(gem, least).AbsoluteAmount(), most);
}

TEST_F(PlayerDataTest, LevelsEndAtTheirExperience) {
  // A level ends at its experience, so 99 is still level 1 and 100 is already level 2. Totals past
  // the end of the last level stay at level 3.
  for (const auto& [total, level] :
       std::map<int, int>{{0, 1}, {99, 1}, {100, 2}, {499, 3}, {500, 3}, {10'000, 3}}) {
    EXPECT_EQ(LevelManager::GetLevelByXp(total)->id, level) << total;
  }
  EXPECT_EQ(LevelManager::GetLevel(2)->xpToNextLevel, 150);
  EXPECT_EQ(LevelManager::GetNextLevel(LevelManager::GetLevel(2))->id, 3);
  // The last level has no next one and gives null, whereas asking for an id outside 1 to 3 throws.
  EXPECT_EQ(LevelManager::GetNextLevel(LevelManager::GetLevel(3)), nullptr);
  EXPECT_EQ(LevelManager::LevelUpResourceChancge(coins)->id, 2);
  EXPECT_THROW(LevelManager::GetLevel(0), Failure);
  EXPECT_THROW(LevelManager::GetLevel(4), Failure);
  // A game without levels can't place any player, so an empty list is refused.
  EXPECT_THROW(LevelManager::Initialize({}), Failure);
}

TEST_F(PlayerDataTest, OnlyTheOwnTypedHoldingsAreAnnounced) {
  QStringList changes;
  // The holding before the change may be absent, which is written as -1: the coin line "-1>1" is a
  // first holding, not a debt.
  user.ResourceChanged.Subscribe(this, [&](ResourceType type, const auto& before, const UserResource& after) {
    changes << QString("%1 %2>%3").arg(NameOf(type)).arg(before ? before->value : -1).arg(after.value);
  });
  // Two of these changes stay silent: the first belongs to another user, and the second is a card,
  // which has no type to announce. The card is stored all the same, as the last check shows.
  user.ChangeResource({userId + 1, gem, 5});
  user.ChangeResource({userId, card, 2});
  user.ChangeResource({userId, gem, 99});
  user.ChangeResource({userId, coin, 1});

  EXPECT_THAT(changes, ElementsAre("gem 100>99", "quvestoCoin -1>1"));
  EXPECT_EQ(user.Item(card), 2);
}

TEST_F(PlayerDataTest, CrossingALevelIsAnnouncedOnceHoweverOftenThePlayerLoggedIn) {
  // The fixture has loaded once already, so this is a second login. If each login added its own
  // listener, level 2 would be heard twice.
  Load();
  std::vector<int> levels;
  user.LevelUp.Subscribe(this, [&](const LevelPtr& level) { levels.push_back(level->id); });
  // Only 100 and 600 cross into a new level; 99 and 101 stay in the one before them.
  for (const int total : {99, 100, 101, 600}) user.ChangeResource({userId, xp, total});
  EXPECT_THAT(levels, ElementsAre(2, 3));
}

TEST_F(PlayerDataTest, AffordLooksAtCostsOnlyAndTimedHoldingsRunOut) {
  // The price is 100 gems and the player holds exactly that, so 99 is one too few. A list that
  // only gives something costs nothing, and neither does no list at all.
  EXPECT_TRUE(user.Afford(ResourceManager::GetResourceList(price)));
  user.ChangeResource({userId, gem, 99});
  EXPECT_FALSE(user.Afford(ResourceManager::GetResourceList(price)));
  EXPECT_TRUE(user.Afford(ResourceManager::GetResourceList(coins)));
  EXPECT_TRUE(user.Afford(nullptr));
  // A debt at the end of an int pays no more than 100 gems.
  user.ChangeResource({userId, gem, std::numeric_limits<int>::min()});
  // Taking 100 from the lowest int would overflow, and a wrapped result would look like plenty of
  // gems.
  EXPECT_FALSE(user.Afford(ResourceManager::GetResourceList(price)));

  // The amount is 0, so only the expiry keeps the ticket in force; skipping 1001 ms goes just past
  // the 1000 it had left.
  user.ChangeResource({userId, ticket, 0, FromUnixMillis(now + 1000)});
  EXPECT_TRUE(user.HasUnlimitedResource(ResourceType::unlimitedTicket));
  Clock::Skip(Millis(1001));
  EXPECT_FALSE(user.HasUnlimitedResource(ResourceType::unlimitedTicket));
}

TEST_F(PlayerDataTest, ASavedAccountKeepsTheProfileAndTheHoldings) {
  user.LoadData(Sfs(R"({"id": 7, "username": "other"})"));
  EXPECT_EQ(user.username, "other");
  // A field missing from the saved account is cleared, not kept from the user before. Holdings and
  // profile are not part of it and stay as they were.
  EXPECT_EQ(user.phone, "");
  EXPECT_EQ(user.Item(gem), 100);
  EXPECT_EQ(user.profile->GetCollection(CollectionType::dice)->RemoteAssetKey(), "dice_cover_gold");
  EXPECT_EQ(user.profile->GetCollection(CollectionType::cup)->id, 20);
}

TEST_F(PlayerDataTest, SkinsAreListedDefaultThenSpecialThenByLevel) {
  // The collections in this reply are empty, yet the sets are still listed in full.
  CollectionManager::Initialize(Sfs(R"({"collections": []})"));

  std::vector<int> ids;
  for (const auto& set : CollectionManager::GetCollectionList(CollectionType::dice)) ids.push_back(set->id);
  EXPECT_THAT(ids, ElementsAre(10, 8, 4, 9, 5));
  // Asking for this set's asset key gives a fixed text and does not fail.
  EXPECT_EQ(CollectionManager::GetCollectionSet(30)->RemoteAssetKey(), "not_valid");
}

TEST_F(PlayerDataTest, GameDefinitionsTellAbsentFromEmptyAndSurviveABadPayload) {
  // Game 1 leaves the optional fields out, while game 2 sends 0 and an empty array, which count as
  // given.
  GameDataManager::Initialize(Sfs(R"({"game_array": [{"id": 1},
    {"id": 2, "win_score": 0, "hot_dice_bonus": [], "win_earn_id": 3, "ladder_untumbik_cost_ids": [[1, 2], [1]]}]})"));
  // Resource list 99 does not exist, so the payload is refused. Games 1 and 2 are looked up
  // afterwards to show that the failed load left them in place.
  EXPECT_THROW(GameDataManager::Initialize(Sfs(R"({"game_array": [{"id": 3, "untumbik_cost_ids": [99]}]})")),
               Failure);

  const GamePtr bare = GameDataManager::GetGameData(1);
  EXPECT_FALSE(bare->winScore || bare->hotDiceBonus || bare->winResourceList);
  const GamePtr full = GameDataManager::GetGameData(2);
  EXPECT_TRUE(full->winScore && full->hotDiceBonus && full->winResourceList);
  EXPECT_THAT(full->ladderUntumbikCostIds, ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
}

TEST_F(PlayerDataTest, RefusedPhoneRequestsAreNoSuccess) {
  auto& handler = Shared<UserHandler>();
  // Registers the readers, so it must come before the first reply.
  handler.Initialize();
  QString heard;
  handler.PhoneSubmitReceived.Subscribe(this, [&] { heard += "sent"; });
  handler.PhoneSubmitFailed.Subscribe(this, [&] { heard += "not sent"; });
  handler.PhoneVerified.Subscribe(this, [&](const QString& phone) { heard += "verified " + phone; });
  handler.PhoneVerificationFailed.Subscribe(this, [&](const QString& why) { heard += "refused " + why; });

  // For "failed" the key alone counts, even with null, and it outweighs a "user" sent along with
  // it. A plain "error" gives no reason, so the text after "refused" is empty. A deletion is told
  // as a verified phone with no number, and a refused one repeats the number the player still has.
  const std::pair<QString, QString> cases[] = {
      {R"({"Command": "AddPhone"})", "sent"},
      {R"({"Command": "AddPhone", "failed": null})", "not sent"},
      {R"({"Command": "AddPhone", "error": "limit exceed"})", "not sent"},
      {R"({"Command": "VerifyPhone", "phone": "0912"})", "verified 0912"},
      {R"({"Command": "VerifyPhone", "failed": "wrong_code", "user": {}})", "refused wrong_code"},
      {R"({"Command": "VerifyPhone", "error": "limit exceed"})", "refused "},
      {R"({"Command": "DeletePhone"})", "verified "},
      {R"({"Command": "DeletePhone", "error": "limit exceed"})", "verified 09120000000"},
  };
  for (const auto& [reply, expected] : cases) {
    // Signals are strung together, so a reply that raised two of them would not match either.
    heard.clear();
    handler.GetRespond(Sfs(reply));
    EXPECT_EQ(heard, expected) << reply.toStdString();
  }
}

TEST_F(PlayerDataTest, RefusedAccountRequestsRaiseNoSuccess) {
  auto& account = Shared<UserHandler>();
  auto& profiles = Shared<ProfileHandler>();
  account.Initialize();
  profiles.Initialize();
  QString heard;
  account.OnCollectionEquiped.Subscribe(
      this, [&](int collection, int set) { heard += QString("equipped %1/%2").arg(collection).arg(set); });
  account.SocialJoinReceive.Subscribe(
      this, [&](const Setting& row) { heard += "joined " + row.key + "=" + row.value; });
  profiles.ProfileUpdated.Subscribe(this, [&] { heard += "renamed"; });
  profiles.ProfileReceived.Subscribe(
      this, [&](const ProfilePtr& profile) { heard += profile ? "profile " + profile->name : "no profile"; });

  // The row the player holds before any reply; a refused JoinSocial has to come back to this 1
  // even after a reply that said 3.
  user.userSettings.Add({"Social", "joined", "1"});

  const std::pair<QString, QString> cases[] = {
      {R"({"Command": "EquipCollection", "collection_id": 3, "collection_set_id": 30})", "equipped 3/30"},
      {R"({"Command": "EquipCollection", "error": "limit exceed"})", ""},
      {R"({"Command": "JoinSocial", "userSocialSetting": {"type": "Social", "key": "joined", "value": "3"}})",
       "joined joined=3"},
      // Refused: the channels as the player had them.
      {R"({"Command": "JoinSocial", "error": "limit exceed"})", "joined joined=1"},
      {R"({"Command": "UpdateProfile"})", "renamed"},
      {R"({"Command": "UpdateProfile", "error": "limit exceed"})", ""},
      {R"({"Command": "GetProfile", "profile": {"user_id": 9, "name": "Sara", "avatar": 2, "level": 1,
        "created": 1800000000000}})",
       "profile Sara"},
      {R"({"Command": "GetProfile", "error": "limit exceed"})", "no profile"},
  };
  // Commands that end in "Profile" go to the profile handler, the rest to the account's. The cast
  // gives both branches one type, since the two handlers share only their base.
  for (const auto& [reply, expected] : cases) {
    heard.clear();
    (reply.contains("Profile\"") ? static_cast<RequestHandler&>(profiles) : account).GetRespond(Sfs(reply));
    EXPECT_EQ(heard, expected) << reply.toStdString();
  }
}

// Two changes await their answers, which come in the order asked; a refusal hands back what the server still
// has.
TEST_F(PlayerDataTest, ARefusedRenameHandsBackWhatTheServerStillHas) {
  auto& profiles = Shared<ProfileHandler>();
  Profile& own = *user.profile;
  QString heard;
  // Subscribed once for all cases: Initialize in the loop forgets the requests still awaiting an
  // answer, but these listeners stay.
  profiles.ProfileUpdated.Subscribe(this, [&] { heard += "saved;"; });
  profiles.ProfileUpdateRefused.Subscribe(this, [&](int avatar, const QString& name) {
    heard += QString("back to %1 %2;").arg(avatar).arg(name);
  });
  // The request goes out before the profile changes, so the handler can still see the old values
  // to hand back if it is refused.
  const auto rename = [&](int avatar, const QString& name) {
    profiles.UpdateProfile(avatar, name);
    own.SetAvatar(avatar);
    own.SetName(name);
  };
  const QString saved = R"({"Command": "UpdateProfile"})";
  const QString refused = R"({"Command": "UpdateProfile", "error": "limit exceed"})";

  // The player goes from 1 a to 2 b and then to 3 c. When only the second is refused, the server
  // has 2 b. When only the first is, nothing is handed back, as the later change still awaits its
  // answer and then succeeds. When both are, the way back skips 2 b, which the server never had,
  // and is told once.
  const std::tuple<QString, QString, QString> cases[] = {
      {saved, saved, "saved;saved;"},
      {saved, refused, "saved;back to 2 b;"},
      {refused, saved, "saved;"},
      {refused, refused, "back to 1 a;"},
  };
  for (const auto& [first, second, expected] : cases) {
    // Starts the case with no request pending, so that the two replies answer the two renames
    // below.
    profiles.Initialize();
    own.SetAvatar(1);
    own.SetName("a");
    rename(2, "b");
    rename(3, "c");
    heard.clear();
    profiles.GetRespond(Sfs(first));
    profiles.GetRespond(Sfs(second));
    EXPECT_EQ(heard, expected) << first.toStdString() << " then " << second.toStdString();
  }

  // A reload forgets the changes that were never answered.
  rename(4, "d");
  profiles.Initialize();
  heard.clear();
  // With nothing pending, even a refusal has no older values to hand back and stays silent.
  profiles.GetRespond(Sfs(refused));
  EXPECT_EQ(heard, "");
}
