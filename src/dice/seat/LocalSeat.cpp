/*
 * Turns taps on the board into requests, one at a time. Begin shuts the gate, switches the
 * controls off and does the move's bookkeeping; the move then plays its animation, calls the
 * handler and ends in Sent, which waits for the reply. Answered, called directly or through
 * TakeDice, opens the gate, and the wait then runs CheckButtons. TakeBoard must come before
 * Subscribe, which uses the board and button stored there.
 */
#include "dice/seat/LocalSeat.h"

#include "platform/runtime/Wait.h"

void LocalSeat::TakeBoard(BaseGamePlayManager& manager, GamePtr definition) {
  diceBoardController = manager.diceBoardController;
  bankButton = manager.bankButton;
  effectManager = manager.effectManager;
  hotDiceBonusController = manager.hotDiceBonusController;
  game = std::move(definition);
  // Reads the member, because the parameter has just been moved from.
  hotDiceBonusController->Initialize(game->hotDiceBonus);
}

void LocalSeat::Subscribe() {
  DiceBoardController& board = *diceBoardController;
  bankButton->Clicked.Resubscribe(this, &LocalSeat::Bank);
  board.RollClicked.Resubscribe(this, &LocalSeat::RollClicked);
  board.ResetRoundClicked.Resubscribe(this, &LocalSeat::OnResetRoundClicked);
  board.UntumbikClicked.Resubscribe(this, &LocalSeat::OnUntumbikClicked);
  board.ExtraDiceClicked.Resubscribe(this, &LocalSeat::OnExtraDiceClicked);
  board.ExtraDicePicked.Resubscribe(this, &LocalSeat::OnExtraDicePicked);
  // The life token is tested first, so a gate asked after the seat is gone answers false without
  // touching its members.
  board.powerUpManager->SetChoiceGate(
      [this, life = GetLife()] { return !life.expired() && requestAnswered; });
  handler.ExtraDiceTransactionReceive.Resubscribe(this, &LocalSeat::OnExtraDiceTransactionReceive);
  handler.ExtraDiceReceive.Resubscribe(this, &LocalSeat::OnExtraDiceReceive);
}

void LocalSeat::CheckButtons() {
  DiceBoardController& board = *diceBoardController;
  const bool idle = requestAnswered && !board.IsInSelectExtraDiceMode();
  // Reset and extra die need dice on the board that are neither a tumbik nor hot dice. The cup has
  // its own test below, since it also serves the first roll and the hot dice roll.
  const bool canAct = idle && !firstRoll && !board.IsTumbik() && !board.IsHotDice();
  const UsedPowerUps used = Used();
  board.ToggleCup(idle && (firstRoll || CurrentRollScores()));
  board.ToggleResetRound(canAct && !used.resetRound);
  board.ToggleExtraDice(canAct && !used.extraDice);
  board.ToggleUntumbik(idle && IsInTumbikState() && !used.untumbik);
  bankButton->SetEnable(idle && CanBank());
}

void LocalSeat::DisableButtons() {
  bankButton->SetEnable(false);
  diceBoardController->ToggleCup(false);
  diceBoardController->ToggleResetRound(false);
  diceBoardController->ToggleUntumbik(false);
  diceBoardController->ToggleExtraDice(false);
}

// After an untumbik the round can be banked without a scoring roll, and a tumbik can be banked to
// end the round.
bool LocalSeat::CanBank() const { return unTumbikedNow || IsInTumbikState() || CurrentRollScores(); }

bool LocalSeat::CurrentRollScores() const { return diceBoardController->CurrentRoll().Score() > 0; }

bool LocalSeat::IsRequestAnswered() {
  // Testing and shutting the gate are one step, so a second tap before the reply gets false and
  // changes nothing.
  if (!std::exchange(requestAnswered, false)) return false;
  // The previous wait may not have resumed since its reply came; left alone, it could run
  // CheckButtons alongside the new move's wait.
  responseWait.Cancel();
  DisableButtons();
  return true;
}

void LocalSeat::TakeDice(const std::vector<Dice>& dices) {
  // The dice are set before the gate opens, so CheckButtons judges the new values.
  diceBoardController->SetDices(dices);
  Answered();
}

Task LocalSeat::WaitForResponseIE() {
  co_await WaitUntil([this] { return requestAnswered; });
  CheckButtons();
}

bool LocalSeat::Begin(Move move, const ResourceListPtr& price) {
  if (!IsRequestAnswered()) return false;
  // Set anew on each accepted move, so a roll after an untumbik takes away the right to bank
  // without a score.
  unTumbikedNow = move == Move::Untumbik;
  OnMoveBegun();
  switch (move) {
    case Move::FirstRoll:
    case Move::Roll:
    case Move::HotDiceRoll:
      OnRollBegun(move);
      break;
    case Move::ResetRound:
      ReportPowerUp(price, "ResetRounds", "ResetRound");
      MarkResetRound();
      break;
    case Move::Untumbik:
      ReportPowerUp(price, "Untumbiks", "Untumbik");
      HandleUntumbikClick();
      break;
    case Move::BuyExtraDice:
      ReportPowerUp(price, "ExtraDice", "ExtraDice");
      break;
    case Move::ExtraDice:
      MarkExtraDice();
      break;
  }
  return true;
}

LocalSeat::UsedPowerUps LocalSeat::Used() const {
  // Cell requires RoundCell to return a cell, and the default returns null. A mode without one
  // must override this and the marks.
  const RoundItem& cell = Cell();
  return {.resetRound = cell.resetRound, .untumbik = cell.untumbik, .extraDice = cell.extraDice};
}

// The round gives back the points of its rows.
void LocalSeat::MarkResetRound() {
  RoundItem& cell = Cell();
  // With a multiplier of 2 and rows worth 300, this takes 600 off the cell. Begin calls it before
  // the board is reset, while CurrentScore still holds the rows' points.
  cell.ChangeScore(diceBoardController->CurrentScore(), 0, 0);
  cell.SetResetRound();
}

void LocalSeat::HandleUntumbikClick() {
  RoundItem& cell = Cell();
  cell.SetUntumbik();
  // With a limit of 3, the first two untumbiks only raise the count and the third also sets the
  // flag that Used reports.
  CountUntumbik(cell);
}

void LocalSeat::MarkExtraDice() { Cell().SetExtraDice(); }

void LocalSeat::Sent(Move move) {
  WaitForResponse();
  OnMoveSent(move);
}

void LocalSeat::RollClicked() {
  if (firstRoll) {
    FirstRoll();
  } else if (diceBoardController->IsHotDice()) {
    HotDiceRoll();
  } else {
    Roll();
  }
}

Task LocalSeat::FirstRoll() {
  if (!Begin(Move::FirstRoll)) co_return;
  firstRoll = false;
  co_await diceBoardController->Roll();
  // Leaving here sends nothing and keeps the gate shut, so the controls stay off until something
  // calls Answered.
  if (!TurnGoesOn()) co_return;
  handler.FirstRoll();
  Sent(Move::FirstRoll);
}

Task LocalSeat::Roll() {
  if (!Begin(Move::Roll)) co_return;
  const auto rerolled = diceBoardController->TrayDiceIndices();  // collecting empties the tray
  co_await diceBoardController->CollectTrayDices();
  diceBoardController->NextDice();
  diceBoardController->NextRollIndex();
  co_await diceBoardController->Roll();
  if (!TurnGoesOn()) co_return;
  handler.Roll(rerolled);
  Sent(Move::Roll);
}

Task LocalSeat::HotDiceRoll() {
  if (!Begin(Move::HotDiceRoll)) co_return;
  // Unlike a plain roll, this clears the whole board and resets the roll indices, so no list of
  // rerolled dice is sent.
  effectManager->CloseAllEffects();
  co_await diceBoardController->ClearBoard();
  diceBoardController->NextDice();
  diceBoardController->ResetDiceRollIndices();
  co_await diceBoardController->Roll();
  if (!TurnGoesOn()) co_return;
  handler.HotDiceRoll();
  Sent(Move::HotDiceRoll);
}

Task LocalSeat::OnResetRoundClicked(ResourceListPtr price) {
  if (!Begin(Move::ResetRound, price)) co_return;
  diceBoardController->ResetRound();
  co_await diceBoardController->ClearBoard();
  // Set before the turn is checked, so the seat matches the emptied board even when the request is
  // not sent.
  firstRoll = true;
  if (!TurnGoesOn()) co_return;
  handler.ResetRound();
  Sent(Move::ResetRound);
}

Task LocalSeat::OnUntumbikClicked(ResourceListPtr price) {
  if (!Begin(Move::Untumbik, price)) co_return;
  game->useLadderUntumbik ? diceBoardController->LadderUntumbik() : diceBoardController->Untumbik();
  effectManager->CloseAllEffects();
  co_await diceBoardController->CollectLastRolledDices();
  firstRoll = true;
  if (!TurnGoesOn()) co_return;
  handler.Untumbik();
  Sent(Move::Untumbik);
  OnUntumbik.Raise();
}

void LocalSeat::OnExtraDiceClicked(const ResourceListPtr& price) {
  if (!Begin(Move::BuyExtraDice, price)) return;
  // The choice opens before the payment is confirmed; a refusal closes it again. While the mode is
  // on, CheckButtons keeps the cup, bank and power-ups off even after the reply.
  EnterExtraDiceMode(0.1);
  handler.ExtraDiceTransaction();
  Sent(Move::BuyExtraDice);
}

void LocalSeat::OnExtraDiceTransactionReceive(bool paid) {
  if (!paid) LeaveExtraDiceMode();
  Answered();
}

Task LocalSeat::OnExtraDicePicked(DiceItem* diceItem) {
  // The extra die is marked as used here and not at the purchase, so a refused payment does not
  // use it up.
  if (!Begin(Move::ExtraDice)) co_return;
  // The mode must be over before the reply comes, or CheckButtons would find the seat not idle and
  // leave the controls off.
  LeaveExtraDiceMode();
  co_await diceBoardController->CollectDiceToCup(diceItem);
  diceBoardController->NextVal(diceItem);
  co_await diceBoardController->Roll();
  if (!TurnGoesOn()) co_return;
  handler.ExtraDice(diceItem->Index());
  Sent(Move::ExtraDice);
}

void LocalSeat::OnExtraDiceReceive(const Dice& dice) {
  diceBoardController->SetDice(dice);
  Answered();
}

void LocalSeat::EnterExtraDiceMode(double messageDelay) {
  diceBoardController->ExtraDiceMode(true);
  diceBoardController->ShowMessage("یک تاس انتخاب کن تا دوباره بچرخه", messageDelay);
}

void LocalSeat::LeaveExtraDiceMode() {
  diceBoardController->ExtraDiceMode(false);
  diceBoardController->HideMessage();
}
