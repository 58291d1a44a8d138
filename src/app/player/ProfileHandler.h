#pragma once

#include <deque>
#include <optional>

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

  // Call before the own profile takes the new values: a refusal hands back the ones it has now.
  void UpdateProfile(int avatarId, const QString& name);
  void GetProfile(int userId);

  Event<> ProfileUpdated;
  // With the avatar and name that the server still has.
  Event<int, QString> ProfileUpdateRefused;
  // None when the server turned the request away.
  Event<ProfilePtr> ProfileReceived;

 private:
  struct Kept {
    int avatar;
    QString name;
  };
  // What the own profile was before each change that awaits its answer, oldest first.
  std::deque<Kept> unanswered;
};
