/*
 * Sends the account requests and turns their replies into events. The public methods build a
 * command and send it, and the reader registered for that command in Initialize handles the reply.
 * Joins keep the asked channels in a queue that is matched to replies by order, and
 * OpenSupportPage hooks onto the token event for a single token.
 */
#include "app/player/UserHandler.h"

#include <limits>

#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "foundation/utility/Statics.h"

namespace {

// The server collects the levels in order, and records the last one collected.
Setting NextCollectedLevel(const User& user) {
  const auto held = user.userSettings.Get("Level", "collected");
  // Without a record nothing was waiting.
  if (!held) return {"Level", "collected", QString::number(user.profile->level->id)};
  const int last = held->GetInt(0);
  // With 4 recorded the next is 5; the largest int stays as it is, since adding 1 would overflow.
  return {"Level", "collected", QString::number(last == std::numeric_limits<int>::max() ? last : last + 1)};
}

}  // namespace

void UserHandler::Initialize() {
  RequestHandler::Initialize();
  // Joins and a support request left from an earlier run must not be matched with new replies.
  joining.clear();
  AccessTokenReceive.Unsubscribe(this);

  AddReader(Commands::AddPhone, &UserHandler::AddPhoneReceived);
  AddReader(Commands::VerifyPhone, &UserHandler::VerifyPhoneReceived);
  AddReader(Commands::DeletePhone, [this](const SFSObject& response) {
    // After a refusal the number is still held and is handed back; otherwise the empty string
    // tells that it is gone.
    PhoneVerified.Raise(IsRefused(response) ? Shared<User>().phone : QString());
  });
  AddReader(Commands::GetAccessToken, [this](const SFSObject& response) {
    AccessTokenReceive.Raise(response.GetUtfString("access_token"));
  });
  AddReader(Commands::CollectLevelReward, [this](const SFSObject& response) {
    if (IsRefused(response)) return CollectLevelRewardRefused.Raise();
    // Stored here, since the dialog that asked may be gone by now.
    User& user = Shared<User>();
    const auto row = response.FindSFSObject("collectedLevelReward");
    // The server's own row is preferred; the level worked out locally is used when the reply has
    // none.
    const Setting collected = row ? Setting::New(*row) : NextCollectedLevel(user);
    user.userSettings.Add(collected);
    CollectLevelRewardReceive.Raise(collected);
  });
  AddReader(Commands::EquipCollection, [this](const SFSObject& response) {
    if (IsRefused(response)) return;  // the old set stays on
    OnCollectionEquiped.Raise(response.GetInt("collection_id"), response.GetInt("collection_set_id"));
  });
  AddReader(Commands::JoinSocial, [this](const SFSObject& response) {
    const int asked = joining.empty() ? 0 : joining.front();
    // Taken off for refused replies too, or later replies would be paired with the wrong join.
    if (!joining.empty()) joining.pop_front();
    const auto held = Shared<User>().userSettings.Get("Social", "joined");
    const int before = held ? held->GetInt(0) : 0;
    // A refusal hands back the channels as they were, so the button may be tapped again.
    if (IsRefused(response)) return SocialJoinReceive.Raise({"Social", "joined", QString::number(before)});
    const auto row = response.FindSFSObject("userSocialSetting");
    // Channels are bits: with Telegram (1) held and Instagram (2) asked, 1 | 2 gives 3, which
    // equals Everything.
    SocialJoinReceive.Raise(row ? Setting::New(*row)
                                : Setting{"Social", "joined", QString::number(before | asked)});
  });
}

void UserHandler::AddPhone(const QString& phone) {
  CreateCommand(Commands::AddPhone);
  sFSObject.PutUtfString("phone", phone);
  Send();
}

void UserHandler::VerifyPhone(const QString& code, bool isLogin) {
  CreateCommand(Commands::VerifyPhone);
  sFSObject.PutUtfString("code", code);
  // The key's presence carries the flag; its value is null.
  if (isLogin) sFSObject.PutNull("is_login");
  Send();
}

void UserHandler::DeletePhone() {
  CreateCommand(Commands::DeletePhone);
  Send();
}

void UserHandler::GetAccessToken() {
  CreateCommand(Commands::GetAccessToken);
  Send();
}

void UserHandler::CollectedLevelReward() {
  CreateCommand(Commands::CollectLevelReward);
  Send();
}

void UserHandler::EquipCollection(const CollectionSet& collectionSet) {
  CreateCommand(Commands::EquipCollection);
  sFSObject.PutInt("collection_set_id", collectionSet.id);
  Send();
}

void UserHandler::SocialJoin(Socials social) {
  CreateCommand(Commands::JoinSocial);
  sFSObject.PutInt("socialType", static_cast<int>(social));
  // Queued before sending, so that the reader finds it when the reply arrives.
  joining.push_back(static_cast<int>(social));
  Send();
}

void UserHandler::OpenSupportPage() {
  AccessTokenReceive.Resubscribe(this, &UserHandler::SupportTokenReceived);
  GetAccessToken();
}

void UserHandler::AddPhoneReceived(const SFSObject& response) {
  const bool failed = response.ContainsKey("failed") || IsRefused(response);
  (failed ? PhoneSubmitFailed : PhoneSubmitReceived).Raise();
}

void UserHandler::VerifyPhoneReceived(const SFSObject& response) {
  // Three outcomes: a failure, a login that brings a whole account, or a plain verification that
  // brings the number.
  if (response.ContainsKey("failed") || IsRefused(response)) {
    PhoneVerificationFailed.Raise(response.GetUtfString("failed"));
  } else if (const auto account = response.FindSFSObject("user")) {
    // Saved before the reload, so that the new account is stored by the time the game starts
    // again.
    LocalData::SaveUser(*account);
    Shared<SceneLoader>().ReloadGame();
  } else {
    PhoneVerified.Raise(response.GetUtfString("phone"));
  }
}

void UserHandler::SupportTokenReceived(const QString& token) {
  // Ends after one token, so that a later GetAccessToken from another caller doesn't open the
  // support page.
  AccessTokenReceive.Unsubscribe(this);
  Statics::OpenSupportPage(token);
}
