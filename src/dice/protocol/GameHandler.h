#pragma once

#include <vector>

#include "app/link/RequestHandler.h"
#include "dice/rules/Dice.h"

// The dice commands that every game mode speaks. A mode adds its name and the readers that differ.
class GameHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto FirstRoll = "FirstRoll";
    static constexpr auto Roll = "Roll";
    static constexpr auto HotDiceRoll = "HotDiceRoll";
    static constexpr auto ResetRound = "ResetRound";
    static constexpr auto UnTumbik = "Untumbik";
    static constexpr auto ExtraDiceTransaction = "ExtraDiceTransaction";
    static constexpr auto ExtraDice = "ExtraDice";
    static constexpr auto Bank = "Bank";
  };

  void Initialize() override;

  virtual void FirstRoll();
  virtual void HotDiceRoll();
  // `diceIndices` are the dice that were not set aside, here and in Bank.
  virtual void Roll(const std::vector<int>& diceIndices);
  virtual void ResetRound();
  virtual void Untumbik();
  virtual void ExtraDiceTransaction();
  virtual void ExtraDice(int diceIndex);
  virtual void Bank(const std::vector<int>& diceIndices, int score, int totalScore);

  // Whether the payment went through.
  Event<bool> ExtraDiceTransactionReceive;
  Event<Dice> ExtraDiceReceive;

 protected:
  virtual void FirstRollReceived(const SFSObject&) {}
  virtual void RollReceived(const SFSObject& response) = 0;
  virtual void HotDiceRollReceived(const SFSObject& response) = 0;
  virtual void ResetRoundReceived(const SFSObject& response) = 0;
  virtual void UntumbikReceived(const SFSObject& response) = 0;
  virtual void ExtraDiceTransactionReceived(const SFSObject& response);
  virtual void ExtraDiceReceived(const SFSObject& response);
  virtual void BankReceived(const SFSObject& response) = 0;

  // A request without fields of its own.
  void SendCommand(const QString& command);
};
