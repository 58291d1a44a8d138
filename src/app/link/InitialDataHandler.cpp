/*
 * Takes the login payload that SmartFoxManager routes here by name and decides whether the game
 * may start. A "failed" field ends in the ban message, a first warning of too many accounts waits
 * for the player's button, and the rest goes straight to OnNoWarningInGame. That step reads the
 * shop items, applies the payload and raises OnDataReceived last, so listeners find everything in
 * place.
 */
#include "app/link/InitialDataHandler.h"

#include "app/link/FatalMessages.h"
#include "app/link/SmartFoxManager.h"
#include "app/player/UserHandler.h"
#include "app/shop/ShopItemData.h"
#include "app/startup/LoginPayload.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Preferences.h"

void InitialDataHandler::OnCreated() {
  SmartFoxManager::AddRequestHandler(SmartFoxManager::loginPayload, Bind([this](const SFSObject& payload) {
                                       InitialDataReceived(payload);
                                     }));
}

void InitialDataHandler::InitialDataReceived(const SFSObject& payload) {
  if (payload.ContainsKey("failed")) {
    Log::Warning("The account is banned: " + payload.GetUtfString("failed"));
    return FatalMessages::ShowBanned([] { Shared<UserHandler>().OpenSupportPage(); });
  }

  const QString warning = payload.GetUtfString("warning");
  // The sign-up path in SmartFoxManager stores the same key, so a newly made account is not warned
  // again here.
  if (warning == SmartFoxManager::tooManyAccounts &&
      !Preferences::HasKey(SmartFoxManager::TooManyAccountsWarningKey)) {
    // The key is stored only when the button runs this step; a player who leaves before that is
    // warned at the next login.
    return FatalMessages::ShowTooManyAccounts(Bind([this, payload] {
      Preferences::SetInt(SmartFoxManager::TooManyAccountsWarningKey, 1);
      OnNoWarningInGame(payload);
    }));
  }
  if (!warning.isEmpty()) Log::Warning("The login came with the warning: " + warning);
  OnNoWarningInGame(payload);
}

void InitialDataHandler::OnNoWarningInGame(const SFSObject& payload) {
  // Servers put the list with the player's own data or with the catalogues shared by all.
  const QString key = "shop_item_array";
  const SFSObject userData = payload.GetSFSObject("user_data");
  const SFSObject holder = userData.ContainsKey(key) ? userData : payload.GetSFSObject("common_data");
  shopItems = holder.GetSFSArray(key).Map(&ShopItemData::New);
  ApplyLoginPayload(payload, shopItems, *quvestoShopManager);
  Log::Info("User data: " + MaskedDump(payload.GetSFSObject("user")));
  Log::Info("Server Version: " + payload.GetUtfString("server_version"));
  OnDataReceived.Raise();
}
