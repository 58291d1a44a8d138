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
  // Hands the round's figures to the board's SetLadderUntumbikData, and says whether the offer opened.
  virtual bool OfferLadderUntumbik() = 0;
  // The offer was turned down: the round's points are lost.
  virtual void GiveUpRound() = 0;
  bool CanBank() const override { return !offerStands && LocalSeat::CanBank(); }
  bool OfferStands() const { return offerStands; }

  User* user = nullptr;

 private:
  void OnLadderTumbik();
  void KeepRound(const ResourceListPtr& price);
  void OnOfferTurnedDown();
  Task ShowCupHint();

  SoloGameHandler& soloHandler;
  // From a tumbik's offer to its choice, which alone ends the round; a choice with no offer counts for
  // nothing.
  bool offerStands = false;
};
