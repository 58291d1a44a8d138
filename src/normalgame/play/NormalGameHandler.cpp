/*
 * Sends the normal game's requests to the server or the tutorial script, and turns the replies
 * into events for the scene.
 */
#include "normalgame/play/NormalGameHandler.h"

#include "app/localdata/TutorialSwitch.h"
#include "normalgame/tutorial/TutorialScript.h"
#include "platform/runtime/Wait.h"

void NormalGameHandler::Initialize() {
  SoloGameHandler::Initialize();
  AddReader(Commands::GetUserGame, &NormalGameHandler::GetUserGameReceived);
}

void NormalGameHandler::Send() {
  if (TutorialSwitch::Enabled()) {
    AnswerFromScript();
  } else {
    SoloGameHandler::Send();
  }
}

// Never at once: the sender is not yet waiting for its reply.
Task NormalGameHandler::AnswerFromScript() {
  co_await WaitUnscaled(0.01);
  if (const auto reply = TutorialScript::Response()) GetRespond(*reply);
}

void NormalGameHandler::GetUserGameReceived(const SFSObject& response) {
  const UserGame userGame(response.GetSFSObject("user_game"));
  // Comes before the event, whose receiver falls back to an empty leaderboard if none has arrived.
  ReadLeaderboard(response);
  GetUserGameReceive.Raise(userGame);
}

void NormalGameHandler::BankReceived(const SFSObject& response) {
  // Has to come first: CheckpointController publishes on it, and the GameFinished listener reads
  // those checkpoints for its rewards.
  UpdateCheckpoint.Raise(response.GetInt("total_score"));
  // The key's presence decides, not its value.
  if (response.ContainsKey("finished")) {
    GameFinished.Raise(response.GetInt("piggy_reward"));
  } else {
    ReadNextRound(response);
  }
}
