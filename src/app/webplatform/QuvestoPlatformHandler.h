#pragma once

#include "app/link/RequestHandler.h"

// Gets the platform's access token, and turns a login on a platform page into a game login.
class QuvestoPlatformHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto GetAccessToken = "GetAccessToken";
    static constexpr auto LoginWithQuvestoID = "LoginWithQuvestoID";
  };

  QString Name() const override { return "QuvestoPlatform"; }
  void Initialize() override;

  void GetAccessToken();
  void LoginWithQuvestoID(const QString& token);

  // The token, the platform account's id, and whether the game account is linked to it.
  Event<QString, int, bool> OnGetAccessTokenReceived;
  // The platform account's id. The app reloads right after.
  Event<int> OnLoginWithQuvestoIDReceived;

 private:
  void GetAccessTokenReceived(const SFSObject& response);
  void LoginWithQuvestoIDReceived(const SFSObject& response);
};
