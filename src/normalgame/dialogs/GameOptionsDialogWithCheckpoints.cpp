/*
 * Adds the checkpoints in the shared channel to the exit menu, and reports them to analytics when
 * the game is restarted.
 */
#include "normalgame/dialogs/GameOptionsDialogWithCheckpoints.h"

#include "app/analytics/AnalyticManager.h"
#include "platform/runtime/Shared.h"
#include "tournament/model/Tournament.h"

void GameOptionsDialogWithCheckpoints::Fill(User& player, const IGamePtr& played) {
  GameOptionsDialog::Fill(player, played);
  const auto& reached = Shared<CheckPointEventHandler>().checkPoints;
  for (size_t slot = 0; CheckPointView * view : checkPointViewList) {
    // A null entry, or a view beyond the list's end, hides the view. With only the first of three
    // reached, the first view shows and the others hide.
    const CheckPointPtr checkPoint = slot < reached.size() ? reached[slot++] : nullptr;
    checkPoint ? view->Initialize(*checkPoint) : view->DeActiveObject();
  }
}

// Sends the same design events as NormalGameplayManager does at the end of a game, but collects no
// reward.
void GameOptionsDialogWithCheckpoints::OnRestarted() {
  for (const CheckPointPtr& checkPoint : Shared<CheckPointEventHandler>().checkPoints) {
    if (!checkPoint) continue;
    AnalyticManager::DesignEvent({"NormalTournaments", QString::number(tournament->id), "CheckPointsReached",
                                  QString::number(checkPoint->id)});
  }
}
