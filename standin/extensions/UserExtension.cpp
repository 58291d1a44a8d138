/*
 * Serves the requests about a player's own account. A phone number is added in two steps: AddPhone
 * makes a code and keeps it in the challenges under the player's id, and VerifyPhone checks it and
 * uses it up. The same check can instead find the account that already holds the number. Level
 * rewards and social gifts are each paid once, because what was collected is kept in the player's
 * settings.
 */
#include "standin/extensions/UserExtension.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/runtime/Log.h"

namespace standin {

UserExtension::UserExtension(StandIn& standIn) : Extension(standIn, "User") {
  On("AddPhone", &UserExtension::AddPhone);
  On("VerifyPhone", &UserExtension::VerifyPhone);
  On("DeletePhone", [](Request& request) { request.player.phone.clear(); });
  On("GetAccessToken",
     [this](Request& request) { request.reply.PutUtfString("access_token", AccessToken(request.player)); });
  On("CollectLevelReward", &UserExtension::CollectLevelReward);
  On("EquipCollection", &UserExtension::EquipCollection);
  On("JoinSocial", &UserExtension::JoinSocial);
}

// Of the player, only the username goes into the label, so a change of any other field leaves the
// token's label as it was.
QString UserExtension::AccessToken(const Player& player) const {
  return store.SecretFor("access token of " + player.username);
}

void UserExtension::AddPhone(Request& request) {
  static const QRegularExpression mobileNumber("^0[0-9]{10}$");
  const QString phone = request.params.GetUtfString("phone");
  // The number must be a 0 and ten more digits. A request that fails here leaves an earlier
  // challenge as it was.
  if (messageServiceDown || !mobileNumber.match(phone).hasMatch()) {
    request.reply.PutUtfString("failed", "not_sent");
    return;
  }
  // Starting at 10,000 keeps every code at five digits, with no leading zero to lose.
  const QString code = QString::number(dice.Between(10'000, 99'999));
  // Overwrites the player's earlier challenge, so only the code sent last counts.
  challenges[request.player.id] = {phone, code, Now() + codeLifetimeMs};
  const QString message = QString("text message to %1: %2").arg(phone, code);
  Log::Info("[StandIn] " + message);
  // The log runs to thousands of lines an hour, so the codes have a file of their own as well.
  if (const QString folder = store.Directory(); !folder.isEmpty()) {
    // Opening a file does not create its folder, so that must exist first. If the file still
    // cannot be opened, the code stands in the log alone.
    QDir().mkpath(folder);
    QFile codes(QDir(folder).filePath(phoneCodesFile));
    if (codes.open(QIODevice::Append | QIODevice::Text)) codes.write((message + '\n').toUtf8());
  }
}

void UserExtension::VerifyPhone(Request& request) {
  const auto fail = [&](const char* why) { request.reply.PutUtfString("failed", why); };
  // A player who never asked for a code gets an empty challenge here, whose expiry of 0 makes the
  // next check answer that the code has expired. It is a copy, because the phone is still needed
  // after the entry is erased.
  const Challenge challenge = challenges[request.player.id];
  if (Now() >= challenge.expires) return fail("code_expired");
  if (request.params.GetUtfString("code") != challenge.code) return fail("wrong_code");
  // From here on the code is spent, even if the number turns out to be unknown or another
  // account's.
  challenges.erase(request.player.id);

  const Player* holder =
      store.FindPlayer([&](const Player& player) { return player.phone == challenge.phone; });
  // Only the presence of the key counts, not its value. A login changes nothing and answers with
  // the account that holds the number.
  if (request.params.ContainsKey("is_login")) {
    if (!holder) return fail("phone_not_found");
    request.reply.PutSFSObject("user", holder->AccountRecord());
  } else {
    // Verifying one's own number again is allowed.
    if (holder && holder != &request.player) return fail("phone_for_another_account");
    request.player.phone = challenge.phone;
    request.reply.PutUtfString("phone", challenge.phone);
  }
}

void UserExtension::CollectLevelReward(Request& request) {
  Player& player = request.player;
  // Each request pays one level. Nothing collected counts as level 1, so the first reward is that
  // of level 2. A player at level 4 who has collected 2 gets level 3, then level 4, and is then
  // refused.
  const int level = static_cast<int>(player.Setting("Level", "collected").value_or(1)) + 1;
  RefuseUnless(level <= player.Level(), "no level reward is waiting");
  player.Grant(catalogue.Row("level_array", level).GetInt("earn_id"));
  request.reply.PutSFSObject("collectedLevelReward", player.SetSetting("Level", "collected", level));
}

void UserExtension::EquipCollection(Request& request) {
  const SFSObject set = catalogue.Row("collection_sets", request.params.GetInt("collection_set_id"));
  // The set's pieces are counted as a balance and are not spent.
  RefuseUnless(request.player.Balance(set.GetInt("resource_id")) >= set.GetInt("max_count"),
               "the set is not complete");
  // Keyed by collection, so a set replaces the one worn before from the same collection.
  request.player.equippedSets[set.GetInt("collection_id")] = set.GetInt("id");
  request.reply.PutInt("collection_id", set.GetInt("collection_id"))
      .PutInt("collection_set_id", set.GetInt("id"));
}

void UserExtension::JoinSocial(Request& request) {
  constexpr int telegram = 1;
  constexpr int instagram = 2;
  Player& player = request.player;
  const int networks = request.params.GetInt("socialType");
  // The networks are bits, so 1, 2 and 3 are valid: one, the other or both.
  RefuseUnless(networks >= telegram && networks <= (telegram | instagram), "no such network");
  const qint64 joined = player.Setting("Social", "joined").value_or(0);
  // Pays for networks that are asked for now and were not joined before. With 1 joined and 3 asked
  // for, 3 & ~1 leaves 2, so only the second is paid and 3 is saved.
  for (const int network : {telegram, instagram})
    if (networks & ~joined & network) player.Grant(catalogue.Setting("Social", "rewardId").toInt());
  request.reply.PutSFSObject("userSocialSetting", player.SetSetting("Social", "joined", joined | networks));
}

}  // namespace standin
