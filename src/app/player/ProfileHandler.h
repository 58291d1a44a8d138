#pragma once

#include "app/link/RequestHandler.h"
#include "app/player/Profile.h"

// Changes the player's own name and avatar, and fetches other players' profiles.
class ProfileHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto UpdateProfile = "UpdateProfile";
    static constexpr auto GetProfile = "GetProfile";
  };

  QString Name() const override { return "Profile"; }
  void Initialize() override;

  void UpdateProfile(int avatarId, const QString& name);
  void GetProfile(int userId);

  Event<> ProfileUpdated;
  // None when the server turned the request away.
  Event<ProfilePtr> ProfileReceived;
};
