#include "app/player/ProfileHandler.h"

void ProfileHandler::Initialize() {
  RequestHandler::Initialize();
  // A "limit exceed" error reaches the readers too, and is no success.
  AddReader(Commands::UpdateProfile, [this](const SFSObject& response) {
    if (!response.ContainsKey("error")) ProfileUpdated.Raise();
  });
  // A refused fetch hands on no profile, so the card that waits stops waiting.
  AddReader(Commands::GetProfile, [this](const SFSObject& response) {
    ProfileReceived.Raise(response.ContainsKey("error") ? nullptr
                                                        : Profile::Create(response.GetSFSObject("profile")));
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
