#pragma once

#include <deque>

#include "app/collections/Collection.h"
#include "app/link/RequestHandler.h"
#include "app/settings/Settings.h"

// The maker's channels, as bits of the player's "Social"/"joined" setting.
enum class Socials { Telegram = 1, Instagram = 2, Everything = 3 };

// The player's own account operations.
class UserHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto AddPhone = "AddPhone";
    static constexpr auto VerifyPhone = "VerifyPhone";
    static constexpr auto DeletePhone = "DeletePhone";
    static constexpr auto GetAccessToken = "GetAccessToken";
    static constexpr auto CollectLevelReward = "CollectLevelReward";
    static constexpr auto EquipCollection = "EquipCollection";
    static constexpr auto JoinSocial = "JoinSocial";
  };

  QString Name() const override { return "User"; }
  void Initialize() override;

  void AddPhone(const QString& phone);
  // A login that succeeds switches the account and reloads the app, without any event.
  void VerifyPhone(const QString& code, bool isLogin);
  void DeletePhone();
  void GetAccessToken();
  void CollectedLevelReward();
  void EquipCollection(const CollectionSet& collectionSet);
  void SocialJoin(Socials social);

  // Asks for a token and opens the support page with it, whatever has become of the caller by then.
  void OpenSupportPage();

  Event<> PhoneSubmitReceived;
  Event<> PhoneSubmitFailed;
  // With the number; empty once it has been deleted.
  Event<QString> PhoneVerified;
  // With the server's failure code.
  Event<QString> PhoneVerificationFailed;
  Event<QString> AccessTokenReceive;
  Event<Setting> CollectLevelRewardReceive;
  // The server turned the request away; the reward is still to be collected.
  Event<> CollectLevelRewardRefused;
  // The channels joined; as they were when the server turned the request away.
  Event<Setting> SocialJoinReceive;
  // With the collection's id and the set's.
  Event<int, int> OnCollectionEquiped;

 private:
  // The channels of each join still unanswered; replies come in the order asked.
  std::deque<int> joining;

  void AddPhoneReceived(const SFSObject& response);
  void VerifyPhoneReceived(const SFSObject& response);
  void SupportTokenReceived(const QString& token);
};
