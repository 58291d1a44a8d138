/*
 * Sends the two progression requests and turns answers and pushes into a new shared value or an
 * event. Initialize has to register the readers before an answer can reach them.
 */
#include "dice/progression/HotDiceProgressionHandler.h"

void HotDiceProgressionHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::GetUserHotDiceProgress, &HotDiceProgressionHandler::ReadProgress);
  AddReader(Commands::AutomaticHotDiceProgressReceived, &HotDiceProgressionHandler::ReadPush);
  AddReader(Commands::ClaimRewards, &HotDiceProgressionHandler::ReadClaim);
}

void HotDiceProgressionHandler::GetUserHotDiceProgress() {
  CreateCommand(Commands::GetUserHotDiceProgress);
  Send();
}

void HotDiceProgressionHandler::ClaimRewards() {
  CreateCommand(Commands::ClaimRewards);
  Send();
}

void HotDiceProgressionHandler::ReadProgress(const SFSObject& response) {
  // Without this field the shared progression stays as it was.
  if (const auto progress = response.FindSFSObject("user_hot_dice_progress"))
    Shared<UserHotDiceProgressionData>().SetValue(UserHotDiceProgression::FromData(*progress));
}

void HotDiceProgressionHandler::ReadPush(const SFSObject& response) {
  // Raised before the push's own progression is stored, so at this point the shared value is still
  // the previous one.
  if (response.ContainsKey("hot_dice_progress_completed")) OnProgressCompleted.Raise();
  ReadProgress(response);
}

void HotDiceProgressionHandler::ReadClaim(const SFSObject& response) {
  if (const auto completed = response.FindSFSArray("completed_progressions"))
    OnUserRewardsClaimed.Raise(completed->Map(&UserHotDiceProgression::FromData));
}
