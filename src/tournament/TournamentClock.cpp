/*
 * Shows a tournament's state on the animator and its caption with the remaining time on the label.
 */
#include "tournament/TournamentClock.h"

#include "foundation/utility/Statics.h"

void TournamentClock::Show(const Tournament& tournament, const QString& finishedText) {
  clockAnimator->SetInteger("state", static_cast<int>(tournament.state));
  if (tournament.state == TournamentState::Finished) {
    timeText->text = finishedText;
    return;
  }
  // The first caption means "until the start", the second "until the end"; every state but
  // PreStart and Finished gets the second.
  const QString titleString = tournament.state == TournamentState::PreStart ? "تا شروع:" : "تا پایان:";
  timeText->text =
      titleString + ' ' + Statics::SecToStringWithDetail(WholeSeconds(tournament.timer.RemainingSecond()));
}
