/*
 * Seats the player in a running game and keeps the score panel in step with the board. Initialize
 * restores the stored round into the panel's current cell and the dice board before it subscribes
 * to replies and resumes the turn. While dice are rolled, score changes go to that cell. Bank
 * clears the board and sends the cell's score; the reply arrives in BankReceive, which moves the
 * panel on to the next round, so CurrentRound() gives another cell from then on.
 */
#include "normalgame/play/NormalPlayer.h"

#include "app/analytics/AnalyticManager.h"

void NormalPlayer::Initialize(BaseGamePlayManager& gameplayManager, User& player, const UserGame& userGame,
                              GamePtr gameData) {
  user = &player;
  // LoadState and CurrentRound() reach the panel through this field, so it must be set before
  // them.
  playerScoreBoard = gameplayManager.playerScorePanel;
  TakeBoard(gameplayManager, std::move(gameData));
  LoadState(userGame);
  Subscribe();
  ResumeTurn(userGame.currentRound);
}

void NormalPlayer::Subscribe() {
  SoloSeat::Subscribe();
  normalGameHandler.BankReceive.Resubscribe(this, &NormalPlayer::BankReceive);
}

void NormalPlayer::LoadState(const UserGame& userGame) {
  const Round& round = userGame.currentRound;
  // The panel takes the completed rounds first, because the next line already asks it for the
  // current cell.
  playerScoreBoard->Init(userGame.completedRounds);
  RoundItem& cell = CurrentRound();
  cell.InitilizeUnTumbikCount(round.untumbik);
  if (round.resetRound > 0) cell.SetResetRound();
  if (round.extraDice > 0) cell.SetExtraDice();
  if (UntumbiksUsedUp(round.untumbik)) {
    cell.SetUntumbik();
    cell.SetUntumbikBool();
  }
  diceBoardController->LoadRound(round);
  // Needs LoadRound to have run. A board worth 300 and a stored score of 500 start the cell at
  // 800; a round without a stored score adds 0.
  cell.SetInitializeScore(diceBoardController->CurrentScore() + round.score.value_or(0));
}

void NormalPlayer::OnRollBegun(Move move) {
  if (move == Move::HotDiceRoll) AnalyticManager::DesignEvent({"Gameplay", "HotDice"});
}

void NormalPlayer::ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) {
  AnalyticManager::ResourceEvent(price, "NormalTournaments", itemId);
  AnalyticManager::DesignEvent(1, {"GamePlay", "PowerUps", name});
}

void NormalPlayer::RollSetScoreChanged(int oldScore, int newScore, int hotDiceBonus) {
  CurrentRound().ChangeScore(oldScore, newScore, hotDiceBonus);
  SoloSeat::RollSetScoreChanged(oldScore, newScore, hotDiceBonus);
}

bool NormalPlayer::OfferLadderUntumbik() {
  const RoundItem& cell = CurrentRound();
  return diceBoardController->SetLadderUntumbikData(game, cell.score, cell.untumbikCount,
                                                    playerScoreBoard->RoundIndex(), cell.multiplier);
}

Task NormalPlayer::Bank() {
  // A bank asked for while an earlier request is still unanswered is dropped.
  if (!IsRequestAnswered()) co_return;
  effectManager->CloseAllEffects();
  // After a tumbik the round is worth nothing, so the handler below is sent 0.
  if (IsInTumbikState()) CurrentRound().SetScore(0);
  if (CurrentRound().untumbik) CurrentRound().ClearUntumbikCount();

  // Taken before ClearBoard, so that it describes the dice as the player left them: those on the
  // tray after a roll, otherwise those in the cup.
  const auto left = diceBoardController->Rolled() ? diceBoardController->TrayDiceIndices()
                                                  : diceBoardController->CupDiceIndices();
  co_await diceBoardController->ClearBoard();
  diceBoardController->SetHotDiceCount(0);
  firstRoll = true;
  unTumbikedNow = false;
  // In a game of 8 rounds, index 7 is the last, and the check below then skips WaitForResponse.
  normalGameHandler.Bank(left, CurrentRound().score, playerScoreBoard->TotalScore());
  // The last bank's reply ends the game and leaves the gate shut.
  if (playerScoreBoard->RoundIndex() + 1 != game->roundCount) WaitForResponse();
}

void NormalPlayer::BankReceive(int score, int) {
  // The score goes in before IncrementRound, or it would land in the next round's cell. The
  // reply's total is not used.
  CurrentRound().SetScore(score);
  playerScoreBoard->AddScoreEffect();
  playerScoreBoard->IncrementRound();
  Answered();
}
