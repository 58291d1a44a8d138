#pragma once

#include "app/games/Game.h"
#include "dice/BaseGamePlayManager.h"
#include "dice/protocol/GameHandler.h"
#include "dice/protocol/IPlayer.h"

// The seat of the player who holds the device, in any mode. Every tap on the board becomes one animation and
// one request, and no tap counts until its reply has come. A mode adds its bank and its bookkeeping.
class LocalSeat : public IPlayer, public Owner {
 public:
  void Dispose() override { DropAll(); }

  bool RequestAnswered() const { return requestAnswered; }
  // Switches on exactly the controls that the turn allows now.
  virtual void CheckButtons();
  virtual void DisableButtons();

 protected:
  enum class Move { FirstRoll, Roll, HotDiceRoll, ResetRound, Untumbik, BuyExtraDice, ExtraDice };

  // The power-ups that the round allows no more.
  struct UsedPowerUps {
    bool resetRound = false;
    bool untumbik = false;
    bool extraDice = false;
  };

  explicit LocalSeat(GameHandler& handler) : handler(handler) {}

  void TakeBoard(BaseGamePlayManager& manager, GamePtr definition);
  // To the board's controls and the extra die's replies. The mode's other replies call Answered or TakeDice.
  virtual void Subscribe();

  // The round's cell on the score panel, which Used and the marks go by unless a mode keeps its own.
  virtual RoundItem* RoundCell() const { return nullptr; }
  virtual UsedPowerUps Used() const;
  // Starts with IsRequestAnswered; after sending, it sets `firstRoll` and calls WaitForResponse.
  virtual Task Bank() = 0;
  virtual bool CanBank() const;

  // A move is accepted and the dice still lie as they were. Begin calls these in this order: OnMoveBegun,
  // then OnRollBegun for a roll, or ReportPowerUp for a power-up bought with `price` and its mark.
  virtual void OnMoveBegun() {}
  virtual void OnRollBegun(Move) {}
  virtual void ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) = 0;
  virtual void MarkResetRound();
  virtual void HandleUntumbikClick();
  virtual void MarkExtraDice();
  virtual void OnMoveSent(Move) {}
  // False once the turn is over but the seat has not heard yet. A move still in its animation then stays
  // here: after a long pause it would reach a server that has long moved on.
  virtual bool TurnGoesOn() const { return true; }
  virtual void OnExtraDiceReceive(const Dice& dice);
  Task OnUntumbikClicked(ResourceListPtr price);

  // The gate: true when no reply is awaited, and from then on one is and every control is off.
  bool IsRequestAnswered();
  void Answered() { requestAnswered = true; }
  void TakeDice(const std::vector<Dice>& dices);
  // Brings the controls back once the reply is in.
  void WaitForResponse() { responseWait = WaitForResponseIE(); }

  virtual int UntumbikLimit() const { return 1; }
  bool UntumbiksUsedUp(int untumbiks) const { return untumbiks >= UntumbikLimit(); }
  // Notes an untumbik on the round's cell, which allows no more once the limit is reached.
  template <class Cell>
  void CountUntumbik(Cell& cell) const {
    cell.IncreaseUntumbikCount();
    if (UntumbiksUsedUp(cell.untumbikCount)) cell.SetUntumbikBool();
  }

  void EnterExtraDiceMode(double messageDelay);
  void LeaveExtraDiceMode();
  // The board's own test also looks at dice that are still hidden in the cup.
  bool IsInTumbikState() const { return !firstRoll && diceBoardController->IsTumbik(); }
  bool CurrentRollScores() const;

  Ref<DiceBoardController> diceBoardController;
  Ref<BankButton> bankButton;
  Ref<GameEventEffectManager> effectManager;
  Ref<HotDiceBonusController> hotDiceBonusController;
  GamePtr game;
  bool requestAnswered = true;
  // The dice in the cup already carry the values of the next roll.
  bool firstRoll = true;
  // An untumbik was the latest move, so the round can be banked as it stands.
  bool unTumbikedNow = false;

 private:
  void RollClicked();
  Task FirstRoll();
  Task Roll();
  Task HotDiceRoll();
  Task OnResetRoundClicked(ResourceListPtr price);
  void OnExtraDiceClicked(const ResourceListPtr& price);
  Task OnExtraDicePicked(DiceItem* diceItem);
  void OnExtraDiceTransactionReceive(bool paid);

  bool Begin(Move move, const ResourceListPtr& price = nullptr);
  RoundItem& Cell() const { return Require(RoundCell(), "the current round"); }
  void Sent(Move move);
  Task WaitForResponseIE();

  GameHandler& handler;
  Task responseWait;
};
