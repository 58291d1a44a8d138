/*
 * Links the game to the server's progression commands: requests go out through two methods, and
 * results come back through the shared progression or the two events.
 */
#pragma once

#include "app/link/RequestHandler.h"
#include "dice/progression/UserHotDiceProgression.h"

// Keeps Shared<UserHotDiceProgressionData>() up to date and asks for the payout of reached goals.
class HotDiceProgressionHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto GetUserHotDiceProgress = "GetUserHotDiceProgress";
    // Has no request here, since the server sends it unasked.
    static constexpr auto AutomaticHotDiceProgressReceived = "AutomaticHotDiceProgressReceived";
    static constexpr auto ClaimRewards = "ClaimRewards";
  };

  QString Name() const override { return "HotDiceProgression"; }
  void Initialize() override;

  void GetUserHotDiceProgress();
  void ClaimRewards();

  // Carries the progressions that the answer to ClaimRewards lists as completed.
  Event<std::vector<UserHotDiceProgressionPtr>> OnUserRewardsClaimed;
  Event<> OnProgressCompleted;

 private:
  void ReadProgress(const SFSObject& response);
  void ReadPush(const SFSObject& response);
  void ReadClaim(const SFSObject& response);
};
