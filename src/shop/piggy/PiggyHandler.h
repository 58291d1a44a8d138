/*
 * Declares the server link of the piggy bank, which sends requests as commands and learns the
 * outcome from replies that arrive later.
 */
#pragma once

#include "shop/piggy/UserPiggy.h"
#include "shop/purchases/VerifyingHandler.h"

// Keeps Shared<UserPiggyData>() in step with the server.
class PiggyHandler : public VerifyingHandler {
 public:
  // Inherits the base's names, so Commands::Verify still resolves here although this struct hides
  // the base's.
  struct Commands : VerifyingHandler::Commands {
    static constexpr auto GetUserPiggy = "GetUserPiggy";
    static constexpr auto ClearUserPiggy = "ClearUserPiggy";
  };

  QString Name() const override { return "Piggy"; }
  void Initialize() override;

  void GetUserPiggy();
  void ClearUserPiggy();
  void Verify(const UserPiggy& userPiggy, int shopItemId, const QString& token);

 private:
  void UserPiggyReceived(const SFSObject& reply);
  void VerifyReceived(const SFSObject& reply) override;
};
