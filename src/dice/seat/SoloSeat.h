#pragma once

#include "dice/protocol/SoloGameHandler.h"
#include "dice/rules/Round.h"
#include "dice/seat/LocalSeat.h"

// A seat that has the board to itself, so that it also answers to the board's own events.
class SoloSeat : public LocalSeat {
 public:
  User* GetUser() const override { return user; }

 protected:
  explicit SoloSeat(SoloGameHandler& handler) : LocalSeat(handler), soloHandler(handler) {}

  void Subscribe() override;
  // Goes on with the round that the board has just loaded. Load it and set the score before Subscribe,
  // so that the loading counts as no move and a tumbik's offer knows what is at stake.
  void ResumeTurn(const Round& round);
  int UntumbikLimit() const override { return game->useLadderUntumbik ? game->roundUnTumbikLimit : 1; }

  // A die was set aside or taken back. An override keeps the score and then calls this.
  virtual void RollSetScoreChanged(int oldScore, int newScore, int hotDiceBonus);
  virtual void OnHotDiced();
  virtual void OnTumbiked();
  // Hands the round's figures to the board's SetLadderUntumbikData.
  virtual void OfferLadderUntumbik() = 0;

  User* user = nullptr;

 private:
  void OnLadderTumbik();
  Task ShowCupHint();

  SoloGameHandler& soloHandler;
};
