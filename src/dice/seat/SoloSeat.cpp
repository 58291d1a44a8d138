/*
 * Connects the shared seat to the solo replies and to the board's own events, and runs the
 * ladder's offer. A ladder tumbik with an untumbik left opens the offer, and offerStands blocks
 * banking until KeepRound or OnOfferTurnedDown ends it. ResumeTurn brings a loaded round into the
 * same flow.
 */
#include "dice/seat/SoloSeat.h"

#include "platform/runtime/Wait.h"

void SoloSeat::Subscribe() {
  LocalSeat::Subscribe();
  // OnFirstRollReceive, OnUntumbikReceive and OnResetRoundReceive only open the gate; OnRollReceive also
  // hands the board its dice.
  soloHandler.FirstRollReceive.Resubscribe(this, &SoloSeat::Answered);
  soloHandler.UntumbikReceive.Resubscribe(this, &SoloSeat::Answered);
  soloHandler.ResetRoundReceive.Resubscribe(this, &SoloSeat::Answered);
  soloHandler.RollReceive.Resubscribe(this, &SoloSeat::TakeDice);

  DiceBoardController& board = *diceBoardController;
  board.RollScoreChanged.Resubscribe(this, &SoloSeat::RollSetScoreChanged);
  board.OnHotDice.Resubscribe(this, &SoloSeat::OnHotDiced);
  board.OnTumbik.Resubscribe(this, &SoloSeat::OnTumbiked);
  board.OnLadderTumbik.Resubscribe(this, &SoloSeat::OnLadderTumbik);
  // The ladder's untumbik is the same move as the plain one but for the board's feedback.
  board.LadderUntumbikClicked.Resubscribe(this, &SoloSeat::KeepRound);
  board.LadderBankClicked.Resubscribe(this, &SoloSeat::OnOfferTurnedDown);
}

void SoloSeat::ResumeTurn(const Round& round) {
  diceBoardController->Block(false);
  diceBoardController->SetHotDiceCount(round.hotDice);
  // Set before IsInTumbikState, which reports no tumbik while firstRoll is true.
  firstRoll = !diceBoardController->Rolled();
  unTumbikedNow = round.justTumbiked;
  if (IsInTumbikState()) {
    game->useLadderUntumbik ? OnLadderTumbik() : OnTumbiked();
  } else if (!firstRoll && round.extraDicePending) {
    EnterExtraDiceMode(2);
  }
  // Comes last, because the offer and the extra die mode opened above both decide which controls
  // may be on.
  CheckButtons();
}

void SoloSeat::RollSetScoreChanged(int, int, int) {
  CheckButtons();
  if (diceBoardController->IsHotDice()) {
    ShowCupHint();
  } else {
    effectManager->CloseHotDice();
  }
}

Task SoloSeat::ShowCupHint() {
  co_await WaitUnscaled(0.1);
  diceBoardController->cup->ActivateHint(true, 0);
}

void SoloSeat::OnHotDiced() {
  hotDiceBonusController->ShowHotDice(diceBoardController->HotDiceCount(), /*closeOnClick=*/false,
                                      /*withMessage=*/true, /*isRivalHotDice=*/false);
}

void SoloSeat::OnTumbiked() { effectManager->ShowTumbik(/*closeOnClick=*/true, /*withMessage=*/true); }

void SoloSeat::OnLadderTumbik() {
  // With no untumbik left there is nothing to offer. The qualified call shows the plain tumbik
  // effect even where a mode overrides OnTumbiked.
  if (Used().untumbik) return SoloSeat::OnTumbiked();
  offerStands = OfferLadderUntumbik();
}

void SoloSeat::KeepRound(const ResourceListPtr& price) {
  // The offer is taken down before the move starts, so a repeated choice does nothing and CanBank
  // is no longer held back by it.
  if (std::exchange(offerStands, false)) OnUntumbikClicked(price);
}

void SoloSeat::OnOfferTurnedDown() {
  if (std::exchange(offerStands, false)) GiveUpRound();
}
