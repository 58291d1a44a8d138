#pragma once

#include "app/link/RequestHandler.h"

// Base of the handlers that trade a store token for goods.
class VerifyingHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto Verify = "Verify";
    static constexpr auto VerifyDummy = "VerifyDummy";
  };

  struct Results {
    static constexpr auto Success = "Success";
    static constexpr auto InvalidToken = "Invalid_Token";
    static constexpr auto AlreadyConsumed = "Already_Consumed";
  };

  // The server has used this token up, now or earlier.
  static inline Event<QString> Consumed;
  // With the server's result, for a sale that the player has been told went through.
  static inline Event<QString> SaleRefused;

  void Initialize() override {
    RequestHandler::Initialize();
    AddReader(Commands::Verify, &VerifyingHandler::VerifyReceived);
    AddReader(Commands::VerifyDummy, &VerifyingHandler::VerifyReceived);
  }

  // Both with the token; the second also with the result.
  Event<QString> PurchaseVerified;
  Event<QString, QString> PurchaseVerificationFailed;

 protected:
  virtual void VerifyReceived(const SFSObject& reply) {
    const QString token = reply.GetUtfString("token");
    const QString result = reply.GetUtfString("result");
    NoteConsumption(token, result);
    if (result == Results::Success) return PurchaseVerified.Raise(token);
    PurchaseVerificationFailed.Raise(token, result);
    SaleRefused.Raise(result);
  }

  static void NoteConsumption(const QString& token, const QString& result) {
    if (result == Results::Success || result == Results::AlreadyConsumed) Consumed.Raise(token);
  }
};
