#include "SmallCatalogue.h"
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
  for (RequestHandler* handler : std::initializer_list<RequestHandler*>{&pending, &chests, &account})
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
  Shared<User>().userSettings.Add({"Level", "collected", "2"});
  Shared<User>().SetPhone("09120000000");

  const QString own =
      QString(R"("transactions": [{"user_id": %1, "resource_id": 1, "value": 150}])").arg(userId);
  const QString others =
      QString(R"("transactions": [{"user_id": %1, "resource_id": 1, "value": 150}])").arg(userId + 1);
  const QString chest =
      R"("resource_id": 11, "rewards": [{"id": 1, "resource_list_items": [{"resource_id": 1, "amount": 50}]}])";
  // The reader, the reply's own fields, and what was heard with the player's goods, with another's and with
  // none.
  const std::tuple<RequestHandler*, QString, QString, QString> cases[] = {
      {&pending, R"("Command": "ConsumePendingReward")", "consumed 4", ""},
      {&chests, R"("Command": "OpenSingleByType", )" + chest, "opened 1", "shut"},
      {&account, R"("Command": "CollectLevelReward")", "collected 3", "not collected"},
      {&account,
       R"("Command": "CollectLevelReward", "collectedLevelReward": {"type": "Level", "key": "collected", "value": "5"})",
       "collected 5", "not collected"},
      {&account, R"("Command": "AddPhone")", "code sent", "no code"},
      {&account, R"("Command": "VerifyPhone", "phone": "09121111111")", "phone 09121111111", "not verified"},
      {&account, R"("Command": "DeletePhone")", "phone ", "phone 09120000000"},
  };
  for (const auto& [handler, fields, done, refused] : cases) {
    for (const QString& goods : {own, others, QString()}) {
      if (handler == &pending) pending.ConsumePendingReward(4);
      heard.clear();
      const QString extra = goods.isEmpty() ? QString() : ", " + goods;
      handler->GetRespond(Sfs("{" + fields + R"(, "error": "limit exceed")" + extra + "}"));
      EXPECT_EQ(heard, goods == own ? done : refused)
          << fields.toStdString() << (goods == own ? " paid" : "");
    }
  }

  // A record at the end of an int stays there rather than wrapping round.
  Shared<User>().userSettings.Add({"Level", "collected", "2147483647"});
  account.GetRespond(Sfs(R"({"Command": "CollectLevelReward", "error": "limit exceed", )" + own + "}"));
  EXPECT_EQ(heard, "collected 2147483647");
}
