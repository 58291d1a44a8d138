#pragma once

#include "dice/board/DiceBoardController.h"
#include "dice/score/PlayerScorePanel.h"
#include "realtime/protocol/RealtimeRecords.h"

// What both seats of a match keep: who sits there, the dice as the server last sent them, and the rounds on
// the seat's score panel.
class RealtimeSeat {
 public:
  int UserId() const { return profile->userId; }
  RoundItem& CurrentRound() const { return Require(scorePanel->CurrentRound(), "the current round"); }

  ProfilePtr profile;
  std::vector<Dice> dices;
  // The rounds finished, which is also the index of the round in play.
  int playedRoundIndex = 0;
  int timeoutCount = 0;
  bool gaveUp = false;

 protected:
  explicit RealtimeSeat(const RealtimeGameFindMatchResult::Seat& seat)
      : profile(seat.profile), dices(seat.dices) {}

  // Shows the closed round, if it is one of the panel's, and moves on to the next.
  void CloseRound(const std::optional<Round>& closed);
  // Takes the dice, the cells and the counters from rounds in rising order, of which there is one at least.
  void TakeRounds(const std::vector<Round>& rounds);
  // Puts the seat's last round on the board, with the points of its rows in the cell.
  void RestoreRound(DiceBoardController& board, const Round& round) const;
  void DressBoard(DiceBoardController& board) const;

  Ref<PlayerScorePanel> scorePanel;
  int roundCount = 0;

 private:
  void HighlightRoundInPlay();
};
