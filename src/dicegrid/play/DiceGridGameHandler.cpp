/*
 * Sends the dice grid's requests and turns each reply into events for the seat and the scene. A
 * reply is told apart by the keys it holds, and both a bank and a surrender can lead to the same
 * ending event.
 */
#include "dicegrid/play/DiceGridGameHandler.h"

#include "foundation/utility/Statics.h"

void DiceGridGameHandler::Initialize() {
  SoloGameHandler::Initialize();
  AddReader(Commands::GetUserDiceGridGame, &DiceGridGameHandler::UserGameReceived);
  AddReader(Commands::Revive, &DiceGridGameHandler::ReviveReceived);
  AddReader(Commands::GiveUp, &DiceGridGameHandler::GiveUpReceived);
}

void DiceGridGameHandler::BankDiceGrid(const std::vector<int>& diceIndices, int gridIndex, int score,
                                       int totalScore) {
  CreateCommand(Commands::Bank);
  sFSObject.PutInt("grid_index", gridIndex)
      .PutInt("dice_indices", Statics::BitField(diceIndices))
      .PutInt("score", score)
      .PutInt("total_score", totalScore);
  Send();
}

void DiceGridGameHandler::UserGameReceived(const SFSObject& response) {
  const UserDiceGridGame userGame(response.GetSFSObject("user_dice_grid_game"));
  ReadLeaderboard(response);
  UserDiceGridGameReceived.Raise(userGame);
}

// The keys are tried in order: an offered revive comes before an ending, and a reply with neither
// key starts the next round.
void DiceGridGameHandler::BankReceived(const SFSObject& response) {
  if (response.ContainsKey("revive_index")) {
    ShouldReviveReceive.Raise(response.GetInt("revive_index"));
  } else if (response.ContainsKey("finished")) {
    ReadEnding(response);
  } else {
    ReadNextRound(response);
  }
}

void DiceGridGameHandler::ReviveReceived(const SFSObject& response) {
  // Raised before the new dice, because the seat answers it by clearing the lost round off the
  // board.
  ReviveReceive.Raise(response.GetInt("next_revive_index"));
  RollReceive.Raise(Round::Create(response.GetSFSObject("round")).dices);
  ReadLeaderboard(response);
}

void DiceGridGameHandler::GiveUpReceived(const SFSObject& response) {
  if (response.ContainsKey("finished")) ReadEnding(response);
}

void DiceGridGameHandler::ReadEnding(const SFSObject& response) {
  // The mere presence of "won" means a win; its value is not read.
  GameFinished.Raise(response.ContainsKey("won"), response.GetInt("piggy_reward"));
}
