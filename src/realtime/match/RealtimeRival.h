#pragma once

#include <deque>

#include "dice/effects/HotDiceBonusController.h"
#include "dice/protocol/IPlayer.h"
#include "realtime/match/RealtimeSeat.h"
#include "realtime/protocol/RealtimeGameHandler.h"

class RealtimeGamePlayManager;

// The other seat of a match. It sends nothing: it replays the pushed moves on the board, one after another,
// and only while the board is its own.
class RealtimeRival : public IPlayer, public RealtimeSeat, public Owner {
 public:
  RealtimeRival(RealtimeGameHandler& handler, const RealtimeGameFindMatchResult::Seat& seat);

  User* GetUser() const override { return nullptr; }
  void Dispose() override { DropAll(); }
  void Initialize(RealtimeGamePlayManager& manager);

  void YourTurn();
  // For the moment that a "Sync" reply arrives: it already holds every move pushed before it.
  void DiscardReplays();
  void Sync(const RealtimeSyncResult& result);
  bool HasMovesWaiting() const { return !waiting.empty(); }

  // A move has come while the board is not the rival's.
  Event<> MovedOutOfTurn;

 private:
  using Dices = std::vector<Dice>;
  using Replay = std::function<Task()>;

  void Queue(Replay replay);
  Task ReplayWaiting();

  Task FirstRoll(Dices next);
  Task Roll(Dices next);
  Task HotDiceRoll(Dices next);
  Task ResetRound(Dices next);
  Task Untumbik(Dices next);
  Task ExtraDice(Dice dice);
  Task Bank(int diceIndices, Dices next, std::optional<Round> previousRound);

  // Moves the dice of a bit field into the current row and adds their points.
  Task SetAside(int diceIndices);
  Task Throw(const Dices& next);
  void Take(const Dices& next);
  int TrayBits() const;

  Ref<DiceBoardController> diceBoardController;
  Ref<HotDiceBonusController> hotDiceBonusController;
  std::deque<Replay> waiting;
  Task replaying;
  bool onTurn = false;
  // From the rival's timeout to the "Sync" reply, pushes are dropped.
  bool syncing = false;
  int hotDiceCount = 0;
  int claimedBonus = 0;
};
