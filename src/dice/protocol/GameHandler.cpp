/*
 * Sends the dice commands and routes each answer to its reader. A request is built in sFSObject
 * between CreateCommand and Send, so its fields must be put in between those two calls. Only the
 * two extra-dice answers are read here; the others go to the modes.
 */
#include "dice/protocol/GameHandler.h"

#include "foundation/utility/Statics.h"
#include "platform/runtime/Errors.h"

void GameHandler::Initialize() {
  RequestHandler::Initialize();
  // The readers are virtual, so a pointer to the base method still calls the mode's override.
  AddReader(Commands::FirstRoll, &GameHandler::FirstRollReceived);
  AddReader(Commands::Roll, &GameHandler::RollReceived);
  AddReader(Commands::HotDiceRoll, &GameHandler::HotDiceRollReceived);
  AddReader(Commands::ResetRound, &GameHandler::ResetRoundReceived);
  AddReader(Commands::UnTumbik, &GameHandler::UntumbikReceived);
  AddReader(Commands::ExtraDiceTransaction, &GameHandler::ExtraDiceTransactionReceived);
  AddReader(Commands::ExtraDice, &GameHandler::ExtraDiceReceived);
  AddReader(Commands::Bank, &GameHandler::BankReceived);
}

void GameHandler::FirstRoll() { SendCommand(Commands::FirstRoll); }

void GameHandler::HotDiceRoll() { SendCommand(Commands::HotDiceRoll); }

void GameHandler::Roll(const std::vector<int>& diceIndices) {
  CreateCommand(Commands::Roll);
  // The list of dice travels as one integer.
  sFSObject.PutInt("dice_indices", Statics::BitField(diceIndices));
  Send();
}

void GameHandler::ResetRound() { SendCommand(Commands::ResetRound); }

void GameHandler::Untumbik() { SendCommand(Commands::UnTumbik); }

void GameHandler::ExtraDiceTransaction() { SendCommand(Commands::ExtraDiceTransaction); }

void GameHandler::ExtraDice(int diceIndex) {
  CreateCommand(Commands::ExtraDice);
  sFSObject.PutInt("dice_index", diceIndex);
  Send();
}

void GameHandler::Bank(const std::vector<int>& diceIndices, int score, int totalScore) {
  CreateCommand(Commands::Bank);
  sFSObject.PutInt("dice_indices", Statics::BitField(diceIndices));
  sFSObject.PutInt("score", score);
  sFSObject.PutInt("total_score", totalScore);
  Send();
}

void GameHandler::ExtraDiceTransactionReceived(const SFSObject& response) {
  // The presence of the key decides, not its value.
  ExtraDiceTransactionReceive.Raise(response.ContainsKey("success"));
}

void GameHandler::ExtraDiceReceived(const SFSObject& response) {
  ExtraDiceReceive.Raise(Dice::Create(Require(response.FindSFSObject("dice"), "the extra die")));
}

// CreateCommand is virtual, so even a bare command carries what a mode adds to every request, such
// as the tournament of SoloGameHandler.
void GameHandler::SendCommand(const QString& command) {
  CreateCommand(command);
  Send();
}
