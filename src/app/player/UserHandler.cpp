#include "app/player/UserHandler.h"

#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "foundation/utility/Statics.h"

void UserHandler::Initialize() {
  RequestHandler::Initialize();
  AccessTokenReceive.Unsubscribe(this);

  AddReader(Commands::AddPhone, &UserHandler::AddPhoneReceived);
  AddReader(Commands::VerifyPhone, &UserHandler::VerifyPhoneReceived);
  AddReader(Commands::DeletePhone, [this](const SFSObject& response) {
    PhoneVerified.Raise(response.ContainsKey("error") ? Shared<User>().phone : QString());
  });
  AddReader(Commands::GetAccessToken, [this](const SFSObject& response) {
    AccessTokenReceive.Raise(response.GetUtfString("access_token"));
  });
  AddReader(Commands::CollectLevelReward, [this](const SFSObject& response) {
    if (response.ContainsKey("error")) return;
    // Stored here, since the dialog that asked may be gone by now.
    const Setting collected = Setting::New(response.GetSFSObject("collectedLevelReward"));
    Shared<User>().userSettings.Add(collected);
    CollectLevelRewardReceive.Raise(collected);
  });
  AddReader(Commands::EquipCollection, [this](const SFSObject& response) {
    if (response.ContainsKey("error")) return;  // the old set stays on
    OnCollectionEquiped.Raise(response.GetInt("collection_id"), response.GetInt("collection_set_id"));
  });
  AddReader(Commands::JoinSocial, [this](const SFSObject& response) {
    // A refusal hands back the channels as they were, so the button may be tapped again.
    if (response.ContainsKey("error")) {
      const auto joined = Shared<User>().userSettings.Get("Social", "joined");
      SocialJoinReceive.Raise(joined.value_or(Setting{"Social", "joined", QString()}));
      return;
    }
    SocialJoinReceive.Raise(Setting::New(response.GetSFSObject("userSocialSetting")));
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
  Send();
}

void UserHandler::OpenSupportPage() {
  AccessTokenReceive.Resubscribe(this, &UserHandler::SupportTokenReceived);
  GetAccessToken();
}

// A "limit exceed" error reaches the readers too, and is no success.
void UserHandler::AddPhoneReceived(const SFSObject& response) {
  const bool failed = response.ContainsKey("failed") || response.ContainsKey("error");
  (failed ? PhoneSubmitFailed : PhoneSubmitReceived).Raise();
}

void UserHandler::VerifyPhoneReceived(const SFSObject& response) {
  if (response.ContainsKey("failed") || response.ContainsKey("error")) {
    PhoneVerificationFailed.Raise(response.GetUtfString("failed"));
  } else if (const auto account = response.FindSFSObject("user")) {
    LocalData::SaveUser(*account);
    Shared<SceneLoader>().ReloadGame();
  } else {
    PhoneVerified.Raise(response.GetUtfString("phone"));
  }
}

void UserHandler::SupportTokenReceived(const QString& token) {
  AccessTokenReceive.Unsubscribe(this);
  Statics::OpenSupportPage(token);
}
