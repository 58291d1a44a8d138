#include "app/player/ProfileHandler.h"

#include "app/player/User.h"

void ProfileHandler::Initialize() {
  RequestHandler::Initialize();
  unanswered.clear();
  // Replies come in the order asked.
  AddReader(Commands::UpdateProfile, [this](const SFSObject& response) {
    std::optional<Kept> before;
    if (!unanswered.empty()) {
      before = unanswered.front();
      unanswered.pop_front();
    }
    if (!IsRefused(response)) return ProfileUpdated.Raise();
    if (!before) return;
    // The next change started from values that the server never took.
    if (!unanswered.empty()) return void(unanswered.front() = *before);
    ProfileUpdateRefused.Raise(before->avatar, before->name);
  });
  // A refused fetch hands on no profile, so the card that waits stops waiting.
  AddReader(Commands::GetProfile, [this](const SFSObject& response) {
    const auto profile = response.FindSFSObject("profile");
    ProfileReceived.Raise(IsRefused(response) || !profile ? nullptr : Profile::Create(*profile));
  });
}

void ProfileHandler::UpdateProfile(int avatarId, const QString& name) {
  const Profile& own = Require(Shared<User>().profile, "the player's profile");
  unanswered.push_back({own.avatar, own.name});
  CreateCommand(Commands::UpdateProfile);
  sFSObject.PutInt("avatar_id", avatarId).PutUtfString("name", name);
  Send();
}

void ProfileHandler::GetProfile(int userId) {
  CreateCommand(Commands::GetProfile);
  sFSObject.PutInt("user_id", userId);
  Send();
}
