/*
 * Keeps a seat's panel, dice and round counters in step with the server, one round at a time
 * through CloseRound or all at once through TakeRounds. Both end by highlighting the round in
 * play.
 */
#include "realtime/match/RealtimeSeat.h"

void RealtimeSeat::CloseRound(const std::optional<Round>& closed) {
  // A closed round 4 puts round 5 in play, whatever the count was before. Without one, the count
  // just goes up by one.
  if (closed && closed->index >= 0 && closed->index < roundCount) {
    scorePanel->SetRound(*closed);
    playedRoundIndex = closed->index;
  }
  ++playedRoundIndex;
  HighlightRoundInPlay();
}

void RealtimeSeat::TakeRounds(const std::vector<Round>& rounds) {
  dices = rounds.back().dices;
  playedRoundIndex = rounds.back().index;
  timeoutCount = 0;
  for (const Round& round : rounds) {
    scorePanel->SetRound(round);
    timeoutCount += round.timeout;
  }
  HighlightRoundInPlay();
  scorePanel->UpdateTimeout(timeoutCount);
}

void RealtimeSeat::RestoreRound(DiceBoardController& board, const Round& round) const {
  board.LoadRound(round);
  // The rows' points exist only once LoadRound has filled the board.
  CurrentRound().SetScore(round.score.value_or(0) + board.CurrentScore());
}

void RealtimeSeat::DressBoard(DiceBoardController& board) const {
  board.SetDiceCover(profile->GetCollection(CollectionType::dice));
  board.SetCupCover(profile->GetCollection(CollectionType::cup));
  board.SetDices(dices);
}

void RealtimeSeat::HighlightRoundInPlay() {
  // With 13 rounds, a finished seat has index 13: the panel stays on cell 12, no longer marked as
  // current.
  scorePanel->SetRoundIndex(std::max(0, std::min(playedRoundIndex, roundCount - 1)));
  CurrentRound().SetCurrent(playedRoundIndex < roundCount);
}
