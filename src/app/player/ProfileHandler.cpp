#include "app/player/ProfileHandler.h"

void ProfileHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::UpdateProfile, [this](const SFSObject&) { ProfileUpdated.Raise(); });
  AddReader(Commands::GetProfile, [this](const SFSObject& response) {
    ProfileReceived.Raise(Profile::Create(response.GetSFSObject("profile")));
  });
}

void ProfileHandler::UpdateProfile(int avatarId, const QString& name) {
  CreateCommand(Commands::UpdateProfile);
  sFSObject.PutInt("avatar_id", avatarId).PutUtfString("name", name);
  Send();
}

void ProfileHandler::GetProfile(int userId) {
  CreateCommand(Commands::GetProfile);
  sFSObject.PutInt("user_id", userId);
  Send();
}
