/*
 * Ties a solo seat to the score panel: the base class calls the private overrides, which work on
 * the panel's current cell or report to analytics.
 */
#pragma once

#include "dice/seat/SoloSeat.h"
#include "normalgame/play/NormalGameHandler.h"

// The player's seat in a normal game: it keeps each round's score and marks in the round's cell.
class NormalPlayer : public SoloSeat {
 public:
  // The base gets the same handler; the typed reference is kept for the calls and replies that
  // belong to the normal game.
  explicit NormalPlayer(NormalGameHandler& handler) : SoloSeat(handler), normalGameHandler(handler) {}

  void Initialize(BaseGamePlayManager& gameplayManager, User& player, const UserGame& userGame,
                  GamePtr gameData);

 private:
  void Subscribe() override;
  void LoadState(const UserGame& userGame);

  RoundItem* RoundCell() const override { return playerScoreBoard->CurrentRound(); }
  void OnRollBegun(Move move) override;
  void ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) override;
  void RollSetScoreChanged(int oldScore, int newScore, int hotDiceBonus) override;
  bool OfferLadderUntumbik() override;
  // Starts the bank without awaiting it. Giving up zeroes the score only if the seat is in the
  // tumbik state.
  void GiveUpRound() override { Bank(); }
  Task Bank() override;
  void BankReceive(int score, int totalScore);

  RoundItem& CurrentRound() const { return Require(playerScoreBoard->CurrentRound(), "the current round"); }

  NormalGameHandler& normalGameHandler;
  // Set by Initialize, not by the constructor, so the cell accessors need Initialize first.
  Ref<PlayerScorePanel> playerScoreBoard;
};
