/*
 * Sends the piggy commands to the game server and stores the piggy bank found in a reply in
 * Shared<UserPiggyData>(). Fetching, clearing and verifying share that last step, and a reply
 * without a "user_piggy" leaves the stored one as it was.
 */
#include "shop/piggy/PiggyHandler.h"

void PiggyHandler::Initialize() {
  // The base registers VerifyReceived through a pointer to a virtual member, so Verify replies
  // reach the override in this class.
  VerifyingHandler::Initialize();
  AddReader(Commands::GetUserPiggy, &PiggyHandler::UserPiggyReceived);
  AddReader(Commands::ClearUserPiggy, &PiggyHandler::UserPiggyReceived);
}

void PiggyHandler::GetUserPiggy() {
  CreateCommand(Commands::GetUserPiggy);
  Send();
}

void PiggyHandler::ClearUserPiggy() {
  CreateCommand(Commands::ClearUserPiggy);
  Send();
}

void PiggyHandler::Verify(const UserPiggy& userPiggy, int shopItemId, const QString& token) {
  CreateCommand(Commands::Verify);
  sFSObject.PutInt("user_piggy_id", userPiggy.id).PutText("token", token).PutInt("shop_item_id", shopItemId);
  Send();
}

void PiggyHandler::UserPiggyReceived(const SFSObject& reply) {
  if (const auto data = reply.FindSFSObject("user_piggy"))
    Shared<UserPiggyData>().SetValue(std::make_shared<UserPiggy>(*data));
}

void PiggyHandler::VerifyReceived(const SFSObject& reply) {
  // The base raises its events before the new piggy is stored, so a listener called at once still
  // finds the old one.
  VerifyingHandler::VerifyReceived(reply);
  UserPiggyReceived(reply);
}
