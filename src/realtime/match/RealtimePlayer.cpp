/*
 * Plays the local seat: moves go out through the handler, and the replies come back as dice for
 * the board or as a closed round for the score panel. YourTurn opens a turn and EndTurn shuts it,
 * and the onTurn flag they set decides whether arriving dice reach the board. When a match is
 * resumed, Sync has to run before YourTurn, because it leaves the unfinished round in
 * restoredRound for YourTurn to pick up. Initialize comes before all of these, since it supplies
 * the manager, the panel and the board.
 */
#include "realtime/match/RealtimePlayer.h"

#include "app/analytics/AnalyticManager.h"
#include "realtime/match/RealtimeGamePlayManager.h"

RealtimePlayer::RealtimePlayer(RealtimeGameHandler& handler, const RealtimeGameFindMatchResult::Seat& seat)
    : LocalSeat(handler), RealtimeSeat(seat), realtimeGameHandler(handler) {
  for (auto* reply : {&handler.FirstRollReceive, &handler.RollReceive, &handler.HotDiceRollReceive,
                      &handler.ResetRoundReceive, &handler.UntumbikReceive})
    reply->Subscribe(this, &RealtimePlayer::RollReceive);
  handler.BankReceive.Subscribe(this, &RealtimePlayer::BankReceive);
  handler.GiveUpReceive.Subscribe(this, [this] { OnGiveUp.Raise(); });
}

void RealtimePlayer::Initialize(RealtimeGamePlayManager& gameplayManager, RealtimeGameNavbar& navbar) {
  manager = &gameplayManager;
  TakeBoard(gameplayManager, manager->realtimeGame->GetGame());
  scorePanel = manager->playerScorePanel;
  roundCount = game->roundCount;
  Subscribe();
  manager->TimeUp.Subscribe(this, &RealtimePlayer::OnTimeUp);
  navbar.GaveUp.Subscribe(this, &RealtimePlayer::GiveUp);
}

void RealtimePlayer::YourTurn() {
  // The exchange empties restoredRound, so a restored round serves for one turn and the next one
  // starts from a default Round.
  const Round round = std::exchange(restoredRound, std::nullopt).value_or(Round());
  onTurn = true;
  requestAnswered = true;
  firstRoll = !round.rolled;
  unTumbikedNow = round.justTumbiked;
  DressBoard(*diceBoardController);
  diceBoardController->EnableHint(GamePlayData::HintEnabled());
  diceBoardController->SetHotDiceCount(round.hotDice);
  diceBoardController->DropHotDiceBonus();
  if (round.rolled && round.extraDicePending) EnterExtraDiceMode(0.1);
  CheckButtons();
}

void RealtimePlayer::EndTurn() {
  CancelPending();
  onTurn = false;
  requestAnswered = false;
  DisableButtons();
  LeaveExtraDiceMode();
}

void RealtimePlayer::Sync(const RealtimeSyncResult& result) {
  knowsItsDice = true;
  restoredRound.reset();
  if (result.playerRounds.empty()) return;
  TakeRounds(result.playerRounds);
  // The panel and the dice are up to date by now whoever is to play. The board is shared, so it is
  // touched only when the turn is this seat's and a round is left: with 13 rounds, index 13 means
  // that all are played.
  if (result.currentTurnId != UserId() || playedRoundIndex >= roundCount) return;
  restoredRound = result.playerRounds.back();
  if (UntumbiksUsedUp(restoredRound->untumbik)) CurrentRound().SetUntumbikBool();
  diceBoardController->EnableHint(GamePlayData::HintEnabled());
  RestoreRound(*diceBoardController, *restoredRound);
}

void RealtimePlayer::GiveUp() {
  gaveUp = true;
  // The controls go off before the request is sent, so no move can follow it. OnGiveUp waits for
  // the server's reply.
  EndTurn();
  realtimeGameHandler.GiveUp();
}

void RealtimePlayer::OnRollBegun(Move move) {
  manager->StopTime();
  if (move == Move::FirstRoll) OnFirstRoll.Raise();
  if (move == Move::HotDiceRoll) OnHotDice.Raise();
}

void RealtimePlayer::OnMoveSent(Move move) {
  if (move == Move::Roll) OnRoll.Raise();
  if (move == Move::ResetRound) OnResetRound.Raise();
}

bool RealtimePlayer::TurnGoesOn() const { return !manager->timerManager->HasRunOut(); }

Task RealtimePlayer::Bank() {
  if (!IsRequestAnswered()) co_return;
  effectManager->CloseAllEffects();
  manager->StopTime();
  // The zero has to be in the cell before the request is built, because the score sent is read
  // from that cell.
  if (IsInTumbikState()) CurrentRound().SetScore(0);
  // The tray is read here, before ClearBoard empties the board. The round itself stays open until
  // BankReceive.
  realtimeGameHandler.Bank(diceBoardController->TrayDiceIndices(), CurrentRound().score,
                           scorePanel->TotalScore());
  co_await diceBoardController->ClearBoard();
}

void RealtimePlayer::ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) {
  const RealtimeGame& played = *manager->realtimeGame;
  AnalyticManager::ResourceEvent(price, played.AnalyticItemTypeName(), itemId);
  AnalyticManager::DesignEvent({played.AnalyticsEventName(), "Buttons", "PowerUps", name});
}

void RealtimePlayer::RollReceive(const std::vector<Dice>& rolled) {
  // The server took a move that the timeout here knew nothing of, and the board may be the rival's by now.
  if (!onTurn) {
    knowsItsDice = false;
    return;
  }
  dices = rolled;
  TakeDice(rolled);
}

void RealtimePlayer::OnExtraDiceReceive(const Dice& dice) {
  if (!onTurn) {
    knowsItsDice = false;
  } else if (ReplaceDice(dices, dice)) {
    LocalSeat::OnExtraDiceReceive(dice);
  } else {
    // No die was replaced, but the request has still been answered, and Bank refuses to start
    // while one is open.
    Answered();
  }
}

void RealtimePlayer::BankReceive(int, const std::vector<Dice>& next,
                                 const std::optional<Round>& previousRound) {
  dices = next;
  scorePanel->AddScoreEffect();
  CloseRound(previousRound);
  // Raised last, so that listeners find the new dice in place and the next round already in play.
  OnBank.Raise();
}

void RealtimePlayer::OnTimeUp(int turnId) {
  if (turnId != UserId()) return;
  EndTurn();
  // The timeout is marked while the lost round is still the current cell: CloseRound moves on to
  // the next one. It gets no round from the server here, so it just counts up by one.
  CurrentRound().SetTimeout(true);
  scorePanel->UpdateTimeout(++timeoutCount);
  CloseRound(std::nullopt);

  // The server promotes the next values too, and says nothing.
  knowsItsDice = std::ranges::all_of(dices, &Dice::NveHasValue);
  // If even one die lacks a next value, none is promoted and KnowsItsDice turns false. The roll
  // index returns to 0 either way, for the first roll of the next round.
  for (Dice& dice : dices) {
    if (knowsItsDice) dice.Next();
    dice.SetRollIndex(0);
  }
}
