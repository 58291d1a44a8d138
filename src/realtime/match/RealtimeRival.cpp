/*
 * Turns each pushed move of the rival into a Replay and lets ReplayWaiting run them in order of
 * arrival. YourTurn starts that loop, and Bank ends it by clearing onTurn, so a move queued behind
 * a bank stays in line for the rival's next turn. The moves share the dices field: it holds the
 * last known throw until Take replaces it, which is why points are counted first. After a timeout
 * the order is DiscardReplays, Sync, YourTurn.
 */
#include "realtime/match/RealtimeRival.h"

#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "dice/rules/Rule.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Wait.h"
#include "realtime/match/RealtimeGamePlayManager.h"

RealtimeRival::RealtimeRival(RealtimeGameHandler& handler, const RealtimeGameFindMatchResult::Seat& seat)
    : RealtimeSeat(seat) {
  // The fields are copied into the replay, because the move may run long after the push has been
  // handled.
  const auto replay = [this]<class... Args>(Event<Args...>& push, Task (RealtimeRival::*move)(Args...)) {
    push.Subscribe(this, [this, move](const Args&... fields) {
      if (!syncing) Queue(std::bind_front(move, this, fields...));
    });
  };
  replay(handler.RivalFirstRollReceive, &RealtimeRival::FirstRoll);
  replay(handler.RivalRollReceive, &RealtimeRival::Roll);
  replay(handler.RivalHotDiceRollReceive, &RealtimeRival::HotDiceRoll);
  replay(handler.RivalResetRoundReceive, &RealtimeRival::ResetRound);
  replay(handler.RivalUntumbikReceive, &RealtimeRival::Untumbik);
  replay(handler.RivalBankReceive, &RealtimeRival::Bank);
  handler.RivalExtraDiceReceive.Subscribe(
      this, [this](const Dice& dice) { Queue([this, dice] { return ExtraDice(dice); }); });
  handler.RivalGiveUpReceive.Subscribe(this, [this] {
    gaveUp = true;
    OnGiveUp.Raise();
  });
}

void RealtimeRival::Initialize(RealtimeGamePlayManager& manager) {
  const GamePtr definition = manager.realtimeGame->GetGame();
  diceBoardController = manager.diceBoardController;
  hotDiceBonusController = manager.hotDiceBonusController;
  hotDiceBonusController->Initialize(definition->hotDiceBonus);
  scorePanel = manager.rivalScorePanel;
  roundCount = definition->roundCount;
  // Once set, the flag survives a timeout of the other seat; YourTurn and DiscardReplays clear it.
  manager.TimeUp.Subscribe(this, [this](int turnId) { syncing = syncing || turnId == UserId(); });
  Shared<HotDiceBonusClaimEvent>().OnRivalHotDiceBonusClaimed.Subscribe(
      this, [this](int bonus) { claimedBonus = bonus; });
}

void RealtimeRival::YourTurn() {
  onTurn = true;
  syncing = false;
  DressBoard(*diceBoardController);
  diceBoardController->EnableHint(false);
  // A loop that is still running sees onTurn again and carries on by itself. A second one would
  // play two moves on the board at once.
  if (!replaying.IsRunning()) replaying = ReplayWaiting();
}

void RealtimeRival::DiscardReplays() {
  CancelPending();
  waiting.clear();
  onTurn = false;
  // Moves pushed from here on are newer than the reply, so they are queued again, and wait for
  // YourTurn.
  syncing = false;
}

void RealtimeRival::Sync(const RealtimeSyncResult& result) {
  if (result.rivalRounds.empty()) return;
  TakeRounds(result.rivalRounds);
  hotDiceCount = result.rivalRounds.back().hotDice;
  if (result.currentTurnId != UserId() || playedRoundIndex >= roundCount) return;
  diceBoardController->EnableHint(false);
  RestoreRound(*diceBoardController, result.rivalRounds.back());
}

void RealtimeRival::Queue(Replay replay) {
  // Stored before the turn is checked, so a move that comes early is kept and HasMovesWaiting can
  // report it.
  waiting.push_back(std::move(replay));
  if (!onTurn) return MovedOutOfTurn.Raise();
  if (!replaying.IsRunning()) replaying = ReplayWaiting();
}

Task RealtimeRival::ReplayWaiting() {
  while (onTurn && !waiting.empty()) {
    // The local copy keeps the move alive while it runs, even if the queue is cleared meanwhile.
    const Replay replay = std::move(waiting.front());
    waiting.pop_front();
    co_await replay();
  }
}

Task RealtimeRival::FirstRoll(Dices next) {
  co_await Throw(next);
  OnFirstRoll.Raise();
}

Task RealtimeRival::Roll(Dices next) {
  // The push does not name the dice that were kept: they are the ones left behind by one roll.
  int latestRoll = 0;
  // With roll indices 2, 2, 2, 1, 1, 0 the latest is 2, so the two dice at 1 have just been kept.
  // The die at 0 was set aside a roll earlier and must not score again.
  for (const Dice& dice : next) latestRoll = std::max(latestRoll, dice.rollIndex);
  std::vector<int> kept;
  for (const Dice& dice : next)
    if (dice.rollIndex == latestRoll - 1) kept.push_back(dice.index);

  // The kept dice leave the tray first, so that collecting the tray takes just the dice to be
  // thrown again.
  co_await SetAside(Statics::BitField(kept));
  co_await diceBoardController->CollectTrayDices();
  diceBoardController->NextRollIndex();
  co_await Throw(next);
  OnRoll.Raise();
}

Task RealtimeRival::HotDiceRoll(Dices next) {
  co_await SetAside(TrayBits());
  OnHotDice.Raise();
  hotDiceBonusController->ShowHotDice(hotDiceCount++, /*closeOnClick=*/false, /*withMessage=*/true,
                                      /*isRivalHotDice=*/true);
  co_await Wait(2);
  // The bonus is read after the wait, so a claim made during those two seconds still counts. The
  // exchange resets it to 0, or the next hot dice would add it again.
  CurrentRound().ChangeScore(0, 0, std::exchange(claimedBonus, 0));
  hotDiceBonusController->Close();
  co_await Wait(0.2);
  co_await diceBoardController->ClearBoard();
  co_await Throw(next);
}

Task RealtimeRival::ResetRound(Dices next) {
  CurrentRound().SetResetRound();
  CurrentRound().ChangeScore(diceBoardController->CurrentScore(), 0, 0);
  OnResetRound.Raise();
  co_await diceBoardController->ClearBoard();
  Take(next);
}

Task RealtimeRival::Untumbik(Dices next) {
  CurrentRound().SetUntumbik();
  OnUntumbik.Raise();
  co_await diceBoardController->CollectTrayDices();
  Take(next);
}

Task RealtimeRival::ExtraDice(Dice dice) {
  if (!ReplaceDice(dices, dice)) co_return;
  CurrentRound().SetExtraDice();
  OnExtraDice.Raise();
  co_await diceBoardController->CollectDiceToCup(dice.index);
  diceBoardController->SetDice(dice);
  co_await diceBoardController->Roll();
}

Task RealtimeRival::Bank(int diceIndices, Dices next, std::optional<Round> previousRound) {
  // The bits of diceIndices name the dice that stay behind. With dice 1, 4 and 5 in the tray the
  // bits are 50; if diceIndices is 16, for die 4, 34 remains and dice 1 and 5 are set aside.
  co_await SetAside(TrayBits() & ~diceIndices);
  co_await Wait(1);
  scorePanel->AddScoreEffect();
  co_await diceBoardController->ClearBoard();
  CloseRound(previousRound);
  dices = next;
  hotDiceCount = 0;
  // Cleared before OnBank is raised: a listener may start a new turn at once, and a later write
  // would undo it.
  onTurn = false;
  OnBank.Raise();
}

Task RealtimeRival::SetAside(int diceIndices) {
  Dices kept = dices;
  // Bit n stands for the die with index n, so 9 keeps dice 0 and 3. The values come from dices,
  // which must still hold the throw being scored.
  std::erase_if(kept, [diceIndices](const Dice& dice) { return !(diceIndices >> dice.index & 1); });
  co_await diceBoardController->PickDices(diceIndices);
  CurrentRound().ChangeScore(0, Rule::CalculateScore(kept), 0);
}

Task RealtimeRival::Throw(const Dices& next) {
  // The values go onto the board before the roll starts. This part runs at once, even if the
  // caller awaits the task later.
  Take(next);
  return diceBoardController->Roll();
}

void RealtimeRival::Take(const Dices& next) {
  diceBoardController->SetDices(next);
  dices = next;
}

int RealtimeRival::TrayBits() const { return Statics::BitField(diceBoardController->TrayDiceIndices()); }
