#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "platform/runtime/FrameLoop.h"
#include "platform/sfs/SFSValue.h"
#include "standin/StandIn.h"
#include "standin/extensions/UserExtension.h"
#include "tests/support/StandInClient.h"

namespace standin {
namespace {

SFSObject Json(const QString& text) { return SFSObject::NewFromJsonData(text); }

// The body, or none for an HTTP error.
std::optional<QByteArray> Fetch(const QString& url) {
  // Owns the reply, so the body is read before this function returns. The wait must run the event
  // loop, since the host that answers shares this thread.
  QNetworkAccessManager network;
  QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }));
  return reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt;
}

// value() throws on an HTTP error, which fails the test at once instead of handing on an empty
// object.
QJsonObject FetchJson(const QString& url) { return QJsonDocument::fromJson(Fetch(url).value()).object(); }

class StandInTest : public testing::Test {
 protected:
  void SetUp() override { client.Enter(player); }
  void TearDown() override { EXPECT_EQ(standIn.complaints.join('\n').toStdString(), ""); }

  void ExpectRefused(const QString& extension, const QString& command, const SFSObject& fields = {}) {
    EXPECT_TRUE(client.Ask(extension, command, fields).ContainsKey("error")) << qPrintable(command);
    // Takes the complaints out and leaves the list empty, so TearDown still passes. One refusal
    // must give exactly one complaint.
    EXPECT_EQ(std::exchange(standIn.complaints, {}).size(), 1);
  }

  StandIn standIn;
  Player& player = standIn.LocalPlayer();
  StandInClient client{standIn};
};

}  // namespace

TEST(StandIn, ASignedUpAccountOutlivesTheRunAndNeedsItsPassword) {
  const QTemporaryDir folder;
  SFSObject account;
  SFSObject before;
  {
    StandIn standIn({.dataDir = folder.path()});
    standIn.LocalPlayer().SetLevel(4);
    StandInClient client(standIn);
    account = client.Login("device-1", "", "SignupZone").GetSFSObject("user");
    Player& player = standIn.store.GetPlayer(account.GetInt("id"));
    // The level was set on LocalPlayer before the sign-up, and the new account has it.
    EXPECT_EQ(player.Level(), 4);
    player.Apply({{standIn.catalogue.ResourceId("unlimitedTicket"), 1, 60'000}});
    player.equippedSets[1] = 12;
    player.CountStatistic("total_hot_dices");
    standIn.Get<UserExtension>().State(player).PutLong("mark", 5);
    // Taken after the level, ticket, equipped set and statistic are in place. The login after the
    // restart is compared with the whole record, so a part of it that was not stored would show.
    before = player.LoginRecord();
    StandInClient texting(standIn);
    texting.Enter(player);
    texting.Ask("User", "AddPhone", SFSObject().PutUtfString("phone", "09120000003"));
    // The code goes to a text file in the data folder instead of a phone, one line for the one
    // number asked.
    QFile codes(folder.filePath(UserExtension::phoneCodesFile));
    ASSERT_TRUE(codes.open(QIODevice::ReadOnly));
    EXPECT_EQ(codes.readAll(), QString("text message to 09120000003: %1\n")
                                   .arg(standIn.Get<UserExtension>().SentCode(player))
                                   .toUtf8());
  }

  QFile state(folder.filePath("standin-state.json"));
  ASSERT_TRUE(state.open(QIODevice::ReadOnly));
  const QString userName = account.GetUtfString("username");
  const QString password = account.GetUtfString("password");
  // The file must not hold the password as plain text, yet the login below has to accept it after
  // the restart. Group and others may not read the file.
  EXPECT_FALSE(state.readAll().contains(password.toUtf8()));
  EXPECT_FALSE(state.permissions() & (QFile::ReadGroup | QFile::ReadOther));

  StandIn standIn({.dataDir = folder.path()});
  StandInClient client(standIn);
  // The three failures have codes of their own: 1 for an unknown zone, 2 for an unknown user, 3
  // for a wrong password, here an empty one. The good login then comes over the same client.
  EXPECT_EQ(client.Login(userName, password, "Elsewhere").GetInt("errorCode"), 1);
  EXPECT_EQ(client.Login("nobody", password, "GameZone").GetInt("errorCode"), 2);
  EXPECT_EQ(client.Login(userName, "", "GameZone").GetInt("errorCode"), 3);
  EXPECT_EQ(client.Login(userName, password, "GameZone").GetSFSObject("user"), before);
  EXPECT_EQ(standIn.Get<UserExtension>().State(standIn.LocalPlayer()).GetLong("mark"), 5);
}

TEST(StandIn, WritesItsStoreOnceForAllThatOneReadBringsAndLosesNothing) {
  const QTemporaryDir folder;
  constexpr int requests = 1000;
  int id = 0;
  {
    StandIn standIn({.dataDir = folder.path()});
    StandInClient client(standIn);
    client.Enter(standIn.LocalPlayer());
    id = standIn.LocalPlayer().id;
    // Entering may already have written the store, so the writes are counted from here.
    const int before = standIn.store.Writes();
    // All on the socket before the stand-in reads any: it shares this thread.
    for (int i = 1; i <= requests; ++i)
      client.Send("Profile", "UpdateProfile",
                  SFSObject().PutUtfString("name", QString("name %1").arg(i)).PutInt("avatar_id", 2));
    client.Await([&] {
      return std::ranges::count(client.inbox, QString("Profile"), &StandInClient::Message::extension) ==
             requests;
    });
    EXPECT_EQ(standIn.complaints.join('\n').toStdString(), "");
    const int writes = standIn.store.Writes() - before;
    // At least one write proves the changes were saved, and at most 10 for 1000 requests proves
    // they were not saved one by one.
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 10);  // the socket may hand them over in a few pieces
    // On disk already, not only when the stand-in ends.
    Store onDisk(standIn.catalogue, folder.path());
    EXPECT_EQ(onDisk.GetPlayer(id).name, QString("name %1").arg(requests));
  }
  StandIn standIn({.dataDir = folder.path()});
  EXPECT_EQ(standIn.store.GetPlayer(id).name, QString("name %1").arg(requests));
}

TEST(StandIn, TournamentsKeepTheTimesOfTheirFirstRun) {
  const QTemporaryDir folder;
  std::optional<SFSObject> first;
  {
    StandIn standIn({.dataDir = folder.path()});
    first = standIn.catalogue.Row("tournament_array", 1);
  }
  // The second run starts an hour later. If its tournament times were counted from its own start,
  // both would differ by 3,600,000 ms.
  Clock::Skip(Millis(3'600'000));
  StandIn standIn({.dataDir = folder.path()});
  const SFSObject again = standIn.catalogue.Row("tournament_array", 1);
  for (const char* key : {"start_time", "finish_time"})
    EXPECT_EQ(again.GetLong(key), first->GetLong(key)) << key;
}

// `client` is already in as the same player from SetUp. Assigning `admission` replaces it whole,
// so the ban further down no longer comes with the refused zone or the restriction.
TEST_F(StandInTest, AdmissionCanRefuseRestrictAndBan) {
  StandInClient other(standIn);
  standIn.server.admission = {.refusedZones = {"GameZone"}, .restricted = true};
  EXPECT_TRUE(other.Enter(player).ContainsKey("errorCode"));
  EXPECT_EQ(other.Login("device-2", "", "SignupZone").GetUtfString("error"), "limit exceed");

  other.link.Logout();
  standIn.server.admission = {.banned = true};
  // A banned player's login answer has "failed" as its only key, but the link stays usable, as the
  // next request shows.
  EXPECT_EQ(other.Enter(player).GetKeys(), QStringList{"failed"});
  EXPECT_TRUE(other.Ask("User", "GetAccessToken").ContainsKey("access_token"));
  // The second entry of the same player throws out the first client, which learns it by losing its
  // link.
  client.Await([&] { return !client.lostBecause.isEmpty(); });
  EXPECT_EQ(client.lostBecause, "kick");
}

TEST_F(StandInTest, WhatNoCorrectClientAsksIsRefused) {
  // In turn: an unknown extension, an unknown command, a reward not yet earned, a set that can't
  // be equipped, a string where a number is due and a name of 21 characters.
  ExpectRefused("Nothing", "Such");
  ExpectRefused("User", "Unheard");
  ExpectRefused("User", "CollectLevelReward");
  ExpectRefused("User", "EquipCollection", Json(R"({"collection_set_id": 12})"));
  ExpectRefused("Profile", "GetProfile", Json(R"({"user_id": "1"})"));
  ExpectRefused("Profile", "UpdateProfile", SFSObject().PutUtfString("name", QString(21, 'x')));
}

TEST_F(StandInTest, RewardsArePaidOnceAndTravelAsAbsoluteBalances) {
  const int gem = standIn.catalogue.ResourceId("gem");
  // Makes the social reward 7 gems, whatever the catalogue says, so the sums below are known.
  standIn.catalogue.SetList(standIn.catalogue.Setting("Social", "rewardId").toInt(), {{gem, 7}});
  player.SetBalance(gem, 100);
  const auto join = [&](int networks) {
    return client.Ask("User", "JoinSocial", SFSObject().PutInt("socialType", networks));
  };
  // The reply carries the new balance, 100 + 7 = 107, not the 7 gained. Joining network 1 again
  // pays nothing. 3 is 1 and 2 together, so just the new one is paid: 107 + 7 = 114.
  EXPECT_EQ(join(1).GetSFSArray("transactions").GetSFSObject(0).GetInt("value"), 107);
  EXPECT_FALSE(join(1).ContainsKey("transactions"));
  EXPECT_EQ(join(3).GetSFSObject("userSocialSetting").GetUtfString("value"), "3");
  EXPECT_EQ(player.Balance(gem), 114);

  // This much xp leaves two level rewards to collect, 2 and then 3, one for each request; a third
  // request is refused.
  player.SetBalance("xp", standIn.catalogue.Row("level_array", 2).GetInt("xp"));
  for (const char* level : {"2", "3"})
    EXPECT_EQ(
        client.Ask("User", "CollectLevelReward").GetSFSObject("collectedLevelReward").GetUtfString("value"),
        level);
  ExpectRefused("User", "CollectLevelReward");

  const int before = player.Balance(gem);
  // The gem could be paid but the chest could not. Apply takes all or nothing, so the gem must
  // still be there after the Refusal.
  EXPECT_THROW(player.Apply({{gem, -1}, {standIn.catalogue.ResourceId("goldenChest"), -1}}), Refusal);
  EXPECT_EQ(player.Balance(gem), before);
}

TEST_F(StandInTest, PhoneCodesRegisterLogInOrFail) {
  Player& owner = standIn.store.CreatePlayer("old device");
  owner.phone = "09120000001";
  // Asks for a code, lets `wait` pass and sends the code back. Unless `fields` brings its own, the
  // code is the one just sent, so a failure then has another cause than a wrong code.
  const auto verify = [&](const QString& phone, SFSObject fields = {}, Millis wait = {}) {
    client.Ask("User", "AddPhone", SFSObject().PutUtfString("phone", phone));
    Clock::Skip(wait);
    if (!fields.ContainsKey("code"))
      fields.PutUtfString("code", standIn.Get<UserExtension>().SentCode(player));
    return client.Ask("User", "VerifyPhone", fields);
  };
  const auto login = SFSObject().PutNull("is_login");
  const QString unused = "09120000002";
  EXPECT_EQ(verify(unused, Json(R"({"code": "1"})")).GetUtfString("failed"), "wrong_code");
  // The wait is exactly the lifetime, so a code has already expired at the limit itself.
  EXPECT_EQ(verify(unused, {}, Millis(UserExtension::codeLifetimeMs)).GetUtfString("failed"), "code_expired");
  EXPECT_EQ(verify(unused, login).GetUtfString("failed"), "phone_not_found");
  // The same number gives two results: without "is_login" it can't be registered to a second
  // player, with it the reply holds the owner's account.
  EXPECT_EQ(verify(owner.phone).GetUtfString("failed"), "phone_for_another_account");
  EXPECT_EQ(verify(owner.phone, login).GetSFSObject("user").GetUtfString("password"), owner.password);
  // The failed tries above registered nothing, so the number is still free and now goes to
  // `player`.
  EXPECT_EQ(verify(unused).GetUtfString("phone"), unused);
  EXPECT_EQ(player.phone, unused);
}

TEST_F(StandInTest, RepliesCanBeDelayedAlteredDroppedOrCutOff) {
  standIn.server.Delay("User", "GetAccessToken", 2);
  standIn.server.Alter("User", "GetAccessToken",
                       [](SFSObject& reply) { reply.PutUtfString("access_token", "altered"); });
  standIn.server.Drop("User", "DeletePhone");
  client.Send("User", "GetAccessToken");
  client.Send("User", "DeletePhone");
  // A request with an ordinary reply. Requests on one link are read in order, so once it is
  // answered the two before it have been read as well, and whatever was sent ahead of its answer
  // has arrived.
  const auto roundTrip = [&] { client.Ask("Profile", "GetProfile", Json(R"({"user_id": 1})")); };
  roundTrip();
  // 1.9 seconds is short of the delay of 2, so the inbox must still be empty; the 0.2 further down
  // brings it to 2.1 and the reply out.
  FrameLoop::Run(1.9);
  roundTrip();
  EXPECT_TRUE(client.inbox.empty());
  FrameLoop::Run(0.2);
  EXPECT_EQ(client.Receive("User", "GetAccessToken").GetUtfString("access_token"), "altered");
  // Drop withholds the reply, not the request, which is still recorded as received.
  EXPECT_EQ(standIn.server.Received("User", "DeletePhone").size(), 1U);

  standIn.server.CutLink();
  client.Await([&] { return !client.lostBecause.isEmpty(); });
  EXPECT_FALSE(standIn.server.IsOnline(player));
}

// Follows the path a client takes: the route's answer names the game server's port and the content
// address, the catalogue there names a file, and the file must match its listed checksum.
TEST_F(StandInTest, TheRouteLeadsToContentThatMatchesItsSums) {
  const QString routeUrl = standIn.ClientSettings()["routeUrls"].toArray().first().toString() +
                           "/?bid=a&ver=1&pf=Linux&tzd=0&ln=&bs=Myket";
  const QJsonObject answer = FetchJson(routeUrl);
  EXPECT_EQ(answer["server"]["ports"][0].toInt(), standIn.server.Port());
  const QString contentUrl = answer["localization"]["liveopsUrl"].toString();
  const QJsonObject catalogue = FetchJson(contentUrl + "/catalog.json");
  const QJsonValue file = catalogue["keys"]["localization"][0];
  // Fetches the file anew at each call, so the second call sees the corrupted content while the
  // listed sum stays the same.
  const auto sum = [&] {
    return QString(
        QCryptographicHash::hash(Fetch(file["url"].toString()).value(), QCryptographicHash::Sha256).toHex());
  };
  EXPECT_EQ(sum(), file["sha256"].toString());
  standIn.content.fault = ContentHost::Fault::FilesCorrupt;
  EXPECT_NE(sum(), file["sha256"].toString());
  // %2F is an encoded slash, so this name points out of the content folder and must end in an HTTP
  // error.
  EXPECT_FALSE(Fetch(contentUrl + "/..%2FStandIn.h"));
  standIn.route.down = true;
  EXPECT_FALSE(Fetch(routeUrl));
}

TEST(StandInCatalogue, EveryReferenceHasItsRowAndEveryResourceItsName) {
  const Catalogue catalogue(Folder("catalogue"));
  // Maps the keys that hold ids to the table they point into. Some patterns are open at the front,
  // so a key that merely ends in "reward_id" or "resource_id" is covered too.
  const std::vector<std::pair<QRegularExpression, QString>> tables{
      {QRegularExpression("(earn|reward|costs?)_ids?$"), "resource_list_array"},
      {QRegularExpression("resource_id$"), "resource_array"},
      {QRegularExpression("^game_id$"), "game_array"},
      {QRegularExpression("^tournament_id$"), "tournament_array"},
      {QRegularExpression("^check_points_ids$"), "check_points"},
      {QRegularExpression("^shop_item_id$"), "shop_item_array"},
      {QRegularExpression("^offer_ids?$"), "offers"},
  };
  // Walks objects and arrays to any depth. Elements of an array are checked under the array's own
  // key, so with "offer_ids": [1, 2] both 1 and 2 need a row in "offers". Integers under a key
  // that matches no pattern pass, and values of other types are not checked.
  const std::function<void(const QString&, const SFSValue&)> check = [&](const QString& key,
                                                                         const SFSValue& value) {
    if (const auto* object = value.As<SFSObject>()) {
      for (const SFSEntry& entry : object->Entries()) check(entry.key, entry.value);
    } else if (const auto* array = value.As<SFSArray>()) {
      for (const SFSValue& element : array->Values()) check(key, element);
    } else if (const int* id = value.As<int>()) {
      for (const auto& [pattern, table] : tables)
        EXPECT_TRUE(!key.contains(pattern) || catalogue.FindRow(table, *id)) << qPrintable(key) << ' ' << *id;
    }
  };
  for (const SFSObject& section : {catalogue.commonData, catalogue.userData, catalogue.serverData})
    check({}, section);

  // The text file is keyed by resource name under "Data", so a resource whose name is missing
  // there has no text to show.
  const auto texts =
      Json(WebReply::File(Folder("content"), "localization/asset.json").body).GetSFSObject("Data");
  for (const SFSObject& resource : catalogue.Rows("resource_array"))
    EXPECT_TRUE(texts.ContainsKey(resource.GetUtfString("name"))) << resource.GetInt("id");
}

}  // namespace standin
