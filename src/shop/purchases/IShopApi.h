#pragma once

#include <QString>

#include "platform/runtime/Event.h"

// A server handler that verifies store tokens.
class IShopApi {
 public:
  virtual ~IShopApi() = default;

  virtual void VerifyPurchase(int shopItemId, const QString& token) = 0;

  Event<int> VerifySuccess;
  // With the item's id and the server's result.
  Event<int, QString> VerifyFailed;
};
