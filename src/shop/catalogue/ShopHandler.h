#pragma once

#include "app/settings/Settings.h"
#include "shop/purchases/IShopApi.h"
#include "shop/purchases/VerifyingHandler.h"

// Verifies the shop's sales and every unfinished purchase, and collects the free gift.
class ShopHandler : public VerifyingHandler, public IShopApi {
 public:
  struct Commands : VerifyingHandler::Commands {
    static constexpr auto CollectFreeItem = "CollectFreeItem";
  };

  QString Name() const override { return "Shop"; }
  void Initialize() override;

  void CollectFreeItem();
  void Verify(int shopItemId, const QString& token) { SendToken({shopItemId, token, true}); }
  // For an unfinished purchase, whose sender tells the player the answer itself.
  void VerifyPurchase(int shopItemId, const QString& token) override;

  // With the time of the next gift; none when nothing was given.
  Event<std::optional<Setting>> CollectFreeItemReceive;

 private:
  struct SentToken {
    int shopItemId;
    QString token;
    bool isSale;
  };

  void SendToken(const SentToken& request);
  void CollectFreeItemReceived(const SFSObject& reply);
  void VerifyReceived(const SFSObject& reply) override;

  // A reply names only the item.
  std::vector<SentToken> unanswered;
};
