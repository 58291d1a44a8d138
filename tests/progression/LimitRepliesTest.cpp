/*
 * Feeds replies with a "limit exceed" error straight to four request handlers and checks which
 * event each one raises. Each row of a table is replayed three times: with a transaction crediting
 * the player, with one crediting another user, and with no transactions. The listeners all write
 * into one string, so a row is judged by the last event heard since that string was cleared. The
 * player's own settings are stored beforehand, because some replies leave out a value that the
 * handler must then work out itself.
 */
#include "SmallCatalogue.h"
#include "app/player/ProfileHandler.h"
#include "app/player/UserHandler.h"
#include "progression/chests/ChestHandler.h"
#include "progression/pending/PendingRewardsHandler.h"

using namespace SmallCatalogue;

// A "limit exceed" reply that brought the player goods has done what it was asked; one that brought none, or
// brought them to someone else, refused.
TEST(LimitRepliesTest, CountAsDoneOnlyWhenTheyBroughtThePlayerGoods) {
  Load();
  Owner listening;
  QString heard;
  auto& pending = Shared<PendingRewardsHandler>();
  auto& chests = Shared<ChestHandler>();
  auto& account = Shared<UserHandler>();
  auto& profiles = Shared<ProfileHandler>();
  for (RequestHandler* handler :
       std::initializer_list<RequestHandler*>{&pending, &chests, &account, &profiles})
    handler->Initialize();
  pending.OnPendingRewardConsumed.Subscribe(&listening,
                                            [&](int id) { heard = QString("consumed %1").arg(id); });
  chests.OnOpenChestByTypeReceived.Subscribe(&listening, [&](int, const ResourceListPtr& rewards) {
    heard = QString("opened %1").arg(rewards->resourceItems.size());
  });
  chests.OpenRefused.Subscribe(&listening, [&] { heard = "shut"; });
  account.CollectLevelRewardReceive.Subscribe(&listening,
                                              [&](const Setting& row) { heard = "collected " + row.value; });
  account.CollectLevelRewardRefused.Subscribe(&listening, [&] { heard = "not collected"; });
  account.PhoneSubmitReceived.Subscribe(&listening, [&] { heard = "code sent"; });
  account.PhoneSubmitFailed.Subscribe(&listening, [&] { heard = "no code"; });
  account.PhoneVerified.Subscribe(&listening, [&](const QString& phone) { heard = "phone " + phone; });
  account.PhoneVerificationFailed.Subscribe(&listening, [&](const QString&) { heard = "not verified"; });
  account.OnCollectionEquiped.Subscribe(&listening, [&](int collection, int set) {
    heard = QString("equipped %1 %2").arg(collection).arg(set);
  });
  account.SocialJoinReceive.Subscribe(&listening, [&](const Setting& row) { heard = "joined " + row.value; });
  profiles.ProfileUpdated.Subscribe(&listening, [&] { heard = "renamed"; });
  profiles.ProfileUpdateRefused.Subscribe(&listening, [&](int avatar, const QString& name) {
    heard = QString("kept %1 %2").arg(avatar).arg(name);
  });
  profiles.ProfileReceived.Subscribe(&listening, [&](const ProfilePtr& profile) {
    heard = profile ? "profile " + profile->name : "no profile";
  });
  // Where a reply carries no value, the expected one builds on these records: level 2 collected
  // gives "collected 3". They must hold through the whole table, since a refusal that follows a
  // paid reply still expects "joined 1" or the phone set here.
  Shared<User>().userSettings.Add({"Level", "collected", "2"});
  Shared<User>().SetPhone("09120000000");
  Shared<User>().userSettings.Add({"Social", "joined", "1"});

  // Differs from the next string only in the user id. Resource and amount are the same, so the
  // receiver alone decides the outcome.
  const QString own =
      QString(R"("transactions": [{"user_id": %1, "resource_id": 1, "value": 150}])").arg(userId);
  const QString others =
      QString(R"("transactions": [{"user_id": %1, "resource_id": 1, "value": 150}])").arg(userId + 1);
  // The rewards stand in the paid and the refused replies alike, so only the transactions tell an
  // opened chest from a shut one. The single list item gives "opened 1".
  const QString chest =
      R"("resource_id": 11, "rewards": [{"id": 1, "resource_list_items": [{"resource_id": 1, "amount": 50}]}])";
  // The reply to this names no id, so the 4 expected back has to come from the request.
  const auto consume = [&] { pending.ConsumePendingReward(4); };
  const auto join = [&] { account.SocialJoin(Socials::Instagram); };
  const auto rename = [&] { profiles.UpdateProfile(3, "نیما"); };
  // The reader, the reply's own fields, what was heard with the player's goods, with another's and with
  // none, and the request asked first, for a reader that looks back at it.
  const struct {
    RequestHandler* handler;
    // An empty refused string means that no event may be heard at all.
    QString fields, done, refused;
    std::function<void()> ask = {};
  } cases[] = {
      {&pending, R"("Command": "ConsumePendingReward")", "consumed 4", "", consume},
      {&chests, R"("Command": "OpenSingleByType", )" + chest, "opened 1", "shut"},
      {&account, R"("Command": "CollectLevelReward")", "collected 3", "not collected"},
      {&account,
       R"("Command": "CollectLevelReward", "collectedLevelReward": {"type": "Level", "key": "collected", "value": "5"})",
       "collected 5", "not collected"},
      {&account, R"("Command": "AddPhone")", "code sent", "no code"},
      {&account, R"("Command": "VerifyPhone", "phone": "09121111111")", "phone 09121111111", "not verified"},
      {&account, R"("Command": "DeletePhone")", "phone ", "phone 09120000000"},
      {&account, R"("Command": "EquipCollection", "collection_id": 1, "collection_set_id": 5)",
       "equipped 1 5", ""},
      {&account, R"("Command": "JoinSocial")", "joined 3", "joined 1", join},
      {&account,
       R"("Command": "JoinSocial", "userSocialSetting": {"type": "Social", "key": "joined", "value": "2"})",
       "joined 2", "joined 1", join},
      {&profiles, R"("Command": "UpdateProfile")", "renamed", "kept 0 سارا", rename},
      {&profiles, R"("Command": "GetProfile", "profile": {"user_id": 9, "name": "نیما", "level": 1})",
       "profile نیما", "no profile"},
  };
  for (const auto& [handler, fields, done, refused, ask] : cases) {
    for (const QString& goods : {own, others, QString()}) {
      // Asked anew before each reply, and before the string is cleared, so that nothing raised
      // while asking counts as the reply's effect.
      if (ask) ask();
      heard.clear();
      // Without goods the transactions key is absent altogether, not an empty array.
      const QString extra = goods.isEmpty() ? QString() : ", " + goods;
      handler->GetRespond(Sfs("{" + fields + R"(, "error": "limit exceed")" + extra + "}"));
      EXPECT_EQ(heard, goods == own ? done : refused)
          << fields.toStdString() << (goods == own ? " paid" : "");
    }
  }

  // A record at the end of an int stays there rather than wrapping round.
  Shared<User>().userSettings.Add({"Level", "collected", "2147483647"});
  // The reply gives no level, so the stored one should go up by one as in the table, where 2
  // became 3. Here the sum would not fit in an int.
  account.GetRespond(Sfs(R"({"Command": "CollectLevelReward", "error": "limit exceed", )" + own + "}"));
  EXPECT_EQ(heard, "collected 2147483647");
}
