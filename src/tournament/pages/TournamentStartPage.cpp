/*
 * Shows both cards, slides the title in over one second and closes itself after 2.5, which hides
 * the title again.
 */
#include "tournament/pages/TournamentStartPage.h"

#include "foundation/tween/Tween.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Tweens.h"

void TournamentStartPage::Initialize(const LeaderboardMap& leaderboardMap) {
  playerUserCard->Init(leaderboardMap.userLeaderboardUser);
  rivalUserCard->Init(leaderboardMap.rivalLeaderboardUser);
  animator->SetBool("show", true);

  title->setVisible(true);
  // Only the starting y is computed; the slide ends at the title's own y, read before it moves.
  const double start = Space::PositionFor(title, {0, 200}).y();
  Tween::Create(
      title, start, title->y(), [this](double y) { title->setY(y); }, 1)
      .Ease(EaseType::BackIn);
  Tweens::DelayedCall(this, 2.5, [this] { Close(); });
}

void TournamentStartPage::OnClose() {
  title->setVisible(false);
  animator->SetBool("show", false);
}
