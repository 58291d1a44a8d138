/*
 * Leads a realtime match through its phases, from the found match to the end page.
 * FindMatchReceive creates the seats, subscribes to them and asks for a sync; the reply goes
 * through Restore to SetTurn, which starts play. A turn ends with a bank, through PassTurn, or
 * with the clock, through ExpireTurn. Each such step calls BeginChange first and then stores its
 * task in `change`, so one step at a time is pending. CheckGameFinished stops play, and
 * GameFinished shows the result.
 */
#include "realtime/match/RealtimeGamePlayManager.h"

#include "app/analytics/AnalyticManager.h"
#include "app/link/DevelopHandler.h"
#include "app/player/User.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Wait.h"

namespace {

constexpr int defaultChangeTurnDelay = 2;

}  // namespace

void RealtimeGamePlayManager::OnCreated() {
  realtimeGame = GamePlayData::GetRealtimeGame();
  changeTurnDelay = Shared<Settings>().GetInt("Realtime", "changeTurnDelay", defaultChangeTurnDelay);
  realtimeGameHandler.FindMatchReceive.SubscribeOnce(this, &RealtimeGamePlayManager::FindMatchReceive);
  bankButton->SetEnable(false);
  hotDiceProgressController->Initialize(this);
  Shared<User>().SetLastMenuRealtimeGamePlayedId(Require(realtimeGame, "the realtime game").id);
}

void RealtimeGamePlayManager::OnDisabled() {
  // The seats do not exist until a match has been found.
  if (player) player->Dispose();
  if (rival) rival->Dispose();
  DropAll();
}

void RealtimeGamePlayManager::FindMatchReceive(const RealtimeGameFindMatchResult& result) {
  Report({"Game", "StartGame"});
  timerManager->InitTimer(realtimeGame->rollTime);
  diceBoardController->Init(Shared<User>(), realtimeGame->GetGame());
  SeatPlayers(result);

  // Not before now: each of these needs the seats.
  diceBoardController->RollScoreChanged.Subscribe(this, &RealtimeGamePlayManager::SetScore);
  diceBoardController->OnHotDice.Subscribe(this, &RealtimeGamePlayManager::OnHotDice);
  diceBoardController->OnTumbik.Subscribe(this, &RealtimeGamePlayManager::OnTumbik);
  diceBoardController->PowerupInfoClicked.Subscribe(this, [this] {
    Report({"Buttons", "inGame", "PowerUpsInfo"});
  });
  realtimeGameHandler.GameFinishReceive.SubscribeOnce(this, &RealtimeGamePlayManager::GameFinished);
  realtimeGameHandler.TimerUpdateReceive.Subscribe(this, &RealtimeGamePlayManager::OnTimerUpdateReceive);
  realtimeGameHandler.Rejected.Subscribe(this, &RealtimeGamePlayManager::OnPlayRejected);
  realtimeGameHandler.SyncReceive.Subscribe(this, &RealtimeGamePlayManager::SyncReceive);
  timerManager->TimeUp.Subscribe(this, [this] {
    // Remembered because ExpireTurn does nothing outside Playing. If the clock ends while the turn
    // is still changing, SetTurn expires the turn as soon as it has begun.
    clockRanOut = true;
    ExpireTurn();
  });

  ClearAndDisableButtons();
  // The first turn also comes from a sync reply, so the server says who starts.
  Sync(0);
}

void RealtimeGamePlayManager::SeatPlayers(const RealtimeGameFindMatchResult& result) {
  player.emplace(realtimeGameHandler, result.SeatOf(Shared<User>().id));
  rival.emplace(realtimeGameHandler, result.RivalOf(Shared<User>().id));
  playerName = player->profile->name;
  rivalName = rival->profile->name;
  const auto fill = [this](PlayerScorePanel& panel, const RealtimeSeat& seat) {
    panel.Init(realtimeGame->GetGame()->roundCount, realtimeGame->timeOutLimit);
    panel.SetProfile(seat.profile);
  };
  fill(*playerScorePanel, *player);
  fill(*rivalScorePanel, *rival);
  player->Initialize(*this, *realtimeGameNavbar);
  rival->Initialize(*this);

  player->OnBank.Subscribe(this, [this] { OnBank(*player, *rival); });
  rival->OnBank.Subscribe(this, [this] { OnBank(*rival, *player); });
  // OnGiveUpReceive is the check alone: the seat has noted its give-up by then.
  player->OnGiveUp.Subscribe(this, &RealtimeGamePlayManager::CheckGameFinished);
  rival->OnGiveUp.Subscribe(this, &RealtimeGamePlayManager::CheckGameFinished);
  // The server has ended the player's turn without the clock here running out, as during a long pause.
  rival->MovedOutOfTurn.Subscribe(this, [this] {
    if (phase == Phase::Playing) Sync(0);
  });

  // OnRivalUntumbik, OnRivalResetRound and OnRivalExtraDice: each tells the player, and the untumbik also
  // clears the rival's tumbik.
  rival->OnUntumbik.Subscribe(this, [this] { effectManager->CloseAllEffects(); });
  const auto announce = [this](Event<>& use, const QString& notice) {
    use.Subscribe(this, [this, notice] { realtimeTurnIndicator->ShowMessage(notice); });
  };
  announce(rival->OnUntumbik, "حریف از 'روال' استفاده کرد.");
  announce(rival->OnResetRound, "حریف از 'شروع دوباره' استفاده کرد.");
  announce(rival->OnExtraDice, "حریف از 'تاس اضافه' استفاده کرد.");
}

void RealtimeGamePlayManager::SetTurn(int userId) {
  if (CheckGameFinished()) return;
  currentTurnId = userId;
  const bool local = CanPlayerPlay();
  // The player's turn does not start while the dice are unknown or the rival still has moves
  // waiting. A sync fetches the state instead.
  if (local && (!player->KnowsItsDice() || rival->HasMovesWaiting())) return Sync(0);

  // Set before the seats and the clock check, since SetScore, OnBank and ExpireTurn act in this
  // phase only.
  phase = Phase::Playing;
  local ? player->YourTurn() : rival->YourTurn();
  realtimeTurnIndicator->SetTurn(local, 0);
  playerScorePanel->ToggleTurn(local);
  rivalScorePanel->ToggleTurn(!local);
  diceBoardController->Block(!local);
  if (clockRanOut) ExpireTurn();
}

// Leaves the current phase. Cancelling `change` matters: a LoseTurn that is still waiting would
// otherwise hand over the turn after a sync had already restored another state.
void RealtimeGamePlayManager::BeginChange(Phase next) {
  phase = next;
  change.Cancel();
  player->EndTurn();
  diceBoardController->Block(true);
}

// Not a coroutine: the buttons, effects and hints are reset during the call, and only the clearing
// of the board is left to await.
Task RealtimeGamePlayManager::ClearAndDisableButtons() {
  player->DisableButtons();
  tumbikClosing.Cancel();
  effectManager->CloseAllEffects();
  diceBoardController->DropHotDiceBonus();
  for (DiceItem* item : diceBoardController->diceItems) item->ResetHint();
  return diceBoardController->ClearBoard();
}

void RealtimeGamePlayManager::OnBank(const RealtimeSeat& banker, const RealtimeSeat& next) {
  // The finish check comes first because this bank may complete the last round. A repeated bank is
  // ignored, as the phase has left Playing by then.
  if (CheckGameFinished() || phase != Phase::Playing || currentTurnId != banker.UserId()) return;
  BeginChange(Phase::ChangingTurn);
  change = PassTurn(next.UserId());
}

Task RealtimeGamePlayManager::PassTurn(int userId) {
  co_await ClearAndDisableButtons();
  SetTurn(userId);
}

void RealtimeGamePlayManager::OnTimerUpdateReceive(int turnId, Moment startTime) {
  if (phase >= Phase::AwaitingResult) return;
  lastTurnId = turnId;
  lastTurn = startTime;
  // Reset before the timer starts, because StartTimer can raise TimeUp at once and set it again.
  clockRanOut = false;
  // With a roll time of 30, a turn that began 12 seconds ago has 18 left. One that began 31
  // seconds ago gives -1, which a change delay of 2 turns into 1.
  double timeLeft = realtimeGame->rollTime - ToSeconds(NetworkTime::Now() - lastTurn);
  if (timeLeft < 0) timeLeft += changeTurnDelay;
  timerManager->StartTimer(timeLeft, turnId == player->UserId());
}

void RealtimeGamePlayManager::OnPlayRejected() {
  if (player->gaveUp || rival->gaveUp) {
    CheckGameFinished();
  } else if (phase == Phase::AwaitingSync || phase == Phase::AwaitingResult) {
    // From AwaitingResult this also moves the phase back and ends the polling, so SyncReceive will
    // accept the reply.
    Sync(changeTurnDelay);
  } else {
    ExpireTurn();
  }
}

void RealtimeGamePlayManager::ExpireTurn() {
  if (phase != Phase::Playing || player->gaveUp) return;
  TimeUp.Raise(currentTurnId);
  Shared<DevelopHandler>().KeepAlive();
  // A rival's timeout is not decided here: after the delay the server is asked for the state.
  if (!CanPlayerPlay()) return Sync(changeTurnDelay);
  Report({"Buttons", "inGame", "Timeout"});
  BeginChange(Phase::ChangingTurn);
  change = LoseTurn();
}

Task RealtimeGamePlayManager::LoseTurn() {
  co_await ClearAndDisableButtons();
  co_await Wait(changeTurnDelay);
  // The server announces no timeout, so the rival's clock is worked out unless a reply has brought it.
  if (lastTurnId == player->UserId())
    OnTimerUpdateReceive(rival->UserId(),
                         lastTurn + std::chrono::seconds(realtimeGame->rollTime + changeTurnDelay));
  SetTurn(rival->UserId());
}

void RealtimeGamePlayManager::Sync(double delay) {
  BeginChange(Phase::AwaitingSync);
  change = AskForSync(delay);
}

Task RealtimeGamePlayManager::AskForSync(double delay) {
  co_await Wait(delay);
  realtimeGameHandler.Sync();
}

void RealtimeGamePlayManager::SyncReceive(const RealtimeSyncResult& result) {
  if (phase >= Phase::AwaitingResult) return;
  BeginChange(Phase::ChangingTurn);
  // Moves still queued belong to the state that the result is about to replace.
  rival->DiscardReplays();
  change = Restore(result);
}

// The result is taken by value because the coroutine uses it after a suspension, when the caller's
// reference may be gone.
Task RealtimeGamePlayManager::Restore(RealtimeSyncResult result) {
  co_await ClearAndDisableButtons();
  // A restored tumbik asks whose it is.
  currentTurnId = result.currentTurnId;
  player->Sync(result);
  rival->Sync(result);
  SetTurn(result.currentTurnId);
}

// More than a query: the first time the match is found to be over, it stops the time and starts
// asking for the result.
bool RealtimeGamePlayManager::CheckGameFinished() {
  if (phase >= Phase::AwaitingResult) return true;
  const auto isOut = [limit = realtimeGame->timeOutLimit](const RealtimeSeat& seat) {
    // With a limit of 3 the third timeout puts a seat out; a limit of 0 turns the rule off.
    return seat.gaveUp || (limit > 0 && seat.timeoutCount >= limit);
  };
  // The slower seat counts, so with 10 rounds a score of 10 and 9 rounds played goes on.
  const int roundsPlayed = std::min(player->playedRoundIndex, rival->playedRoundIndex);
  if (roundsPlayed < realtimeGame->GetGame()->roundCount && !isOut(*player) && !isOut(*rival)) return false;

  BeginChange(Phase::AwaitingResult);
  StopTime();
  change = AskForResult();
  return true;
}

Task RealtimeGamePlayManager::AskForResult() {
  co_await Wait(changeTurnDelay);
  // A reply may hold no result yet.
  for (;;) {
    realtimeGameHandler.IsGameFinished();
    // Repeats until BeginChange cancels the task, as GameFinished does. The wait is at least 1
    // second, so a delay of 0 does not flood the server.
    co_await Wait(std::max(changeTurnDelay, 1));
  }
}

void RealtimeGamePlayManager::GameFinished(const RealtimeGameResult& result) {
  BeginChange(Phase::Finished);
  rival->Dispose();
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeExitDialogOnShow();
  StopTime();
  effectManager->CloseAllEffects();
  Report({"Game", "EndGame"});
  hotDiceProgressController->ClaimRewards();
  if (result.PlayerGaveUp()) Report({"Game", "Resign"});
  DialogManager& dialogs = DialogManager::Instance();
  dialogs.CloseDialog(dialogs.GetOpenedDialog("RewardDialog"));
  realtimeEndPage->Show(result, Shared<User>(), realtimeGame, *rival);
}

void RealtimeGamePlayManager::SetScore(int oldScore, int score, int hotdiceBonus) {
  // Score changes outside the player's own turn are not entered in the player's round.
  if (phase != Phase::Playing || !CanPlayerPlay()) return;
  player->CurrentRound().ChangeScore(oldScore, score, hotdiceBonus);
  player->CheckButtons();
  if (!diceBoardController->IsHotDice()) return effectManager->CloseHotDice();
  Tweens::DelayedCall(this, 0.1, [this] { diceBoardController->cup->ActivateHint(true, 0); }).Unscaled();
}

void RealtimeGamePlayManager::OnHotDice() {
  hotDiceBonusController->ShowHotDice(diceBoardController->HotDiceCount(), /*closeOnClick=*/false,
                                      /*withMessage=*/true, /*isRivalHotDice=*/false);
}

void RealtimeGamePlayManager::OnTumbik() {
  AnimatedEffect* effect = effectManager->ShowTumbik(/*closeOnClick=*/false, /*withMessage=*/false);
  // A timer left from an earlier tumbik must not close this one. On the rival's turn the effect
  // closes itself after 2 seconds; on the player's it stays.
  tumbikClosing.Cancel();
  if (!CanPlayerPlay()) tumbikClosing = Tweens::DelayedCall(this, 2, [effect] { effect->Close(); });
}

void RealtimeGamePlayManager::Report(const QStringList& parts) const {
  // The game's event name always leads, followed by parts such as "Game" and "StartGame".
  AnalyticManager::DesignEvent(1, QStringList(realtimeGame->AnalyticsEventName()) + parts);
}
