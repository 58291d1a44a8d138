/*
 * Exchanges two commands with the game server and spreads the answers. A token goes out as an
 * event, from which QuvestoShopManager starts the platform, and a failure is passed to
 * PlatformWrapper for those who wait. An accepted login replaces the saved user and reloads the
 * game, while a refused one takes back the assumed link.
 */
#include "app/webplatform/QuvestoPlatformHandler.h"

#include "app/localdata/LocalData.h"
#include "app/scenes/SceneLoader.h"
#include "app/webplatform/PlatformWrapper.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

void QuvestoPlatformHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::GetAccessToken, &QuvestoPlatformHandler::GetAccessTokenReceived);
  AddReader(Commands::LoginWithQuvestoID, &QuvestoPlatformHandler::LoginWithQuvestoIDReceived);
}

void QuvestoPlatformHandler::GetAccessToken() {
  CreateCommand(Commands::GetAccessToken);
  Send();
}

void QuvestoPlatformHandler::LoginWithQuvestoID(const QString& token) {
  CreateCommand(Commands::LoginWithQuvestoID);
  sFSObject.PutUtfString("token", token);
  Send();
}

void QuvestoPlatformHandler::GetAccessTokenReceived(const SFSObject& response) {
  if (!response.GetBool("success")) {
    PlatformWrapper::HandleFailedInit();
    Log::Error(response.GetUtfString("message"));
    return;
  }
  Log::Info("success GetAccessTokenReceived ");
  OnGetAccessTokenReceived.Raise(response.GetUtfString("token"), response.GetInt("quvesto_id"),
                                 response.GetBool("is_linked_to_account"));
}

void QuvestoPlatformHandler::LoginWithQuvestoIDReceived(const SFSObject& response) {
  const bool success = response.GetBool("success");
  if (!success) Log::Error(response.GetUtfString("message"));
  // A success without a user counts as refused too, since there is no account to save; it just
  // leaves no error in the log.
  if (!success || response.IsNull("user")) return PlatformWrapper::HandleRefusedLogin();

  OnLoginWithQuvestoIDReceived.Raise(response.GetInt("quvesto_id"));
  // Saved before the reload, so that the new account is in the local data when the game starts
  // again.
  LocalData::SaveUser(response.GetSFSObject("user"));
  Shared<SceneLoader>().ReloadGame();
}
