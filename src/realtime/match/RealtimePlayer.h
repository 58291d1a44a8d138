#pragma once

#include "dice/seat/LocalSeat.h"
#include "realtime/match/RealtimeSeat.h"
#include "realtime/protocol/RealtimeGameHandler.h"

class RealtimeGameNavbar;
class RealtimeGamePlayManager;

// The local seat of a match.
class RealtimePlayer : public LocalSeat, public RealtimeSeat {
 public:
  RealtimePlayer(RealtimeGameHandler& handler, const RealtimeGameFindMatchResult::Seat& seat);

  User* GetUser() const override { return nullptr; }
  void Initialize(RealtimeGamePlayManager& gameplayManager, RealtimeGameNavbar& navbar);

  // Goes on from whatever a Sync has left on the board.
  void YourTurn();
  // Abandons the move under way and switches every control off until the next turn.
  void EndTurn();
  void Sync(const RealtimeSyncResult& result);
  void GiveUp();

  // False when a timeout has left the next first roll known to the server alone.
  bool KnowsItsDice() const { return knowsItsDice; }

 private:
  RoundItem* RoundCell() const override { return scorePanel->CurrentRound(); }
  void OnRollBegun(Move move) override;
  void ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) override;
  void OnMoveSent(Move move) override;
  bool TurnGoesOn() const override;
  Task Bank() override;

  void RollReceive(const std::vector<Dice>& rolled);
  void OnExtraDiceReceive(const Dice& dice) override;
  void BankReceive(int diceIndices, const std::vector<Dice>& next, const std::optional<Round>& previousRound);
  void OnTimeUp(int turnId);

  RealtimeGameHandler& realtimeGameHandler;
  RealtimeGamePlayManager* manager = nullptr;
  std::optional<Round> restoredRound;
  bool onTurn = false;
  bool knowsItsDice = true;
};
