/*
 * Lists the catalogue's gifts that a player can still claim in the login data and grants them on
 * request. Both steps ask IsWaiting, which combines the player's level with a "claimed_" mark kept
 * in the player's state for each gift.
 */
#include "standin/extensions/PendingRewardsExtension.h"

namespace standin {

namespace {

QString ClaimedKey(const SFSObject& gift) { return QString("claimed_%1").arg(gift.GetInt("id")); }

}  // namespace

PendingRewardsExtension::PendingRewardsExtension(StandIn& standIn) : Extension(standIn, "PendingRewards") {
  On("ConsumePendingReward", &PendingRewardsExtension::ConsumePendingReward);
}

void PendingRewardsExtension::FillInitialData(Player& player, SFSObject&, SFSObject& userData) {
  SFSArray waiting;
  for (const SFSObject& gift : catalogue.Rows("pending_gifts")) {
    if (!IsWaiting(player, gift)) continue;
    SFSArray items;
    // This only tells the client what the gift contains; the grant itself waits for
    // ConsumePendingReward.
    for (const Item& item : catalogue.List(gift.GetInt("reward_id"))) items.AddSFSObject(item.ToSFSObject());
    waiting.AddSFSObject(SFSObject()
                             .PutInt("id", gift.GetInt("id"))
                             .PutInt("user_id", player.id)
                             .PutInt("type_id", gift.GetInt("type_id"))
                             .PutSFSArray("rewards", items)
                             .PutSFSObject("info", gift.GetSFSObject("info")));
  }
  userData.PutSFSArray("pending_rewards", waiting);
}

bool PendingRewardsExtension::IsWaiting(Player& player, const SFSObject& gift) const {
  // A gift with a "min_level" of 3 waits from level 3 on, not at 2, until its mark is set.
  return player.Level() >= gift.GetInt("min_level") && !State(player).GetBool(ClaimedKey(gift));
}

void PendingRewardsExtension::ConsumePendingReward(Request& request) {
  const SFSObject gift = catalogue.Row("pending_gifts", request.params.GetInt("pending_reward_id"));
  // The id comes from the client, so the test is repeated before the grant: a claim made too early
  // or a second time ends here.
  RefuseUnless(IsWaiting(request.player, gift), "no such reward is waiting");
  request.player.Grant(gift.GetInt("reward_id"));
  State(request.player).PutBool(ClaimedKey(gift), true);
}

}  // namespace standin
