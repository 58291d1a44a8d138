/*
 * Sends purchase tokens for verifying and the request for the free gift, and turns the replies
 * into events. Each sent token waits in unanswered until a reply for its item tells its result and
 * whether a refusal concerns a sale.
 */
#include "shop/catalogue/ShopHandler.h"

#include "platform/runtime/Log.h"

void ShopHandler::Initialize() {
  VerifyingHandler::Initialize();
  unanswered.clear();
  AddReader(Commands::CollectFreeItem, &ShopHandler::CollectFreeItemReceived);
}

void ShopHandler::CollectFreeItem() {
  CreateCommand(Commands::CollectFreeItem);
  Send();
}

void ShopHandler::VerifyPurchase(int shopItemId, const QString& token) {
  Log::Info(QString("Success shop_item_id is %1").arg(shopItemId));
  SendToken({shopItemId, token, false});
}

void ShopHandler::SendToken(const SentToken& request) {
  unanswered.push_back(request);
  CreateCommand(Commands::Verify);
  sFSObject.PutUtfString("token", request.token).PutInt("shop_item_id", request.shopItemId);
  Send();
}

void ShopHandler::CollectFreeItemReceived(const SFSObject& reply) {
  const auto row = reply.FindSFSObject("freeItemSetting");
  CollectFreeItemReceive.Raise(row ? std::optional(Setting::New(*row)) : std::nullopt);
}

void ShopHandler::VerifyReceived(const SFSObject& reply) {
  const int id = reply.GetInt("shop_item_id");
  const QString result = reply.GetUtfString("result");
  // A reply that matches no waiting request counts as a sale, so its refusal still reaches
  // SaleRefused.
  bool isSale = true;
  // Requests are appended, so among several for one item the search finds the oldest.
  if (const auto sent = std::ranges::find(unanswered, id, &SentToken::shopItemId); sent != unanswered.end()) {
    isSale = sent->isSale;
    // Must come before the erase, which ends the life of the token.
    NoteConsumption(sent->token, result);
    unanswered.erase(sent);
  }

  if (result == Results::Success) {
    Log::Info("Success ");
    return VerifySuccess.Raise(id);
  }
  Log::Info("failed result " + result);
  VerifyFailed.Raise(id, result);
  if (isSale) SaleRefused.Raise(result);
}
