/*
 * Brings two sources of quick texts to one way of showing them: the player's choice arrives over
 * the shared event channel, the rival's from the game handler. The player's id must first pass a
 * time check, and is then sent, shown and counted in the analytics; the rival's is shown without
 * that check. Both end in ShowPopup, which waits, makes the bubble and then moves it with regard
 * to the speaker's rounds.
 */
#include "realtime/texts/RealtimeTextMessageController.h"

#include "app/analytics/AnalyticManager.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"
#include "realtime/model/RealtimeGame.h"
#include "realtime/protocol/RealtimeGameHandler.h"
#include "realtime/texts/RealtimeTextMessagePopup.h"
#include "realtime/texts/RealtimeTextMessagesDialog.h"
#include "tournament/model/Tournament.h"

void RealtimeTextMessageController::OnStarted() {
  lastSendMessageTime = Clock::Time();
  Shared<RealtimeTextMessageEventChannel>().OnEventRaised.Subscribe(
      this, &RealtimeTextMessageController::SendPlayerTextMessage);
  Shared<RealtimeGameHandler>().RivalTextMessageReceive.Subscribe(
      this, &RealtimeTextMessageController::ReceiveRivalTextMessage);
}

void RealtimeTextMessageController::SendPlayerTextMessage(int id) {
  // A choice that comes too early is dropped, not kept for later. With a duration of 3, a send at
  // time 10 blocks the next until the clock is past 13; OnStarted sets the time too, so the same
  // wait follows the start.
  if (Clock::Time() <= lastSendMessageTime + showMessageDuration) return;
  lastSendMessageTime = Clock::Time();
  Shared<RealtimeGameHandler>().SendTextMessage(id);
  ShowPopup(playerHolder, playerPanel, id);

  const TournamentPtr tournament = GamePlayData::GetRealtimeGame()->GetTournament();
  const bool isFree = !tournament || tournament->IsTournamentFree();
  AnalyticManager::DesignEvent(
      {isFree ? "FreePvPRealtime" : "PvPRealtime", "Buttons", "inGame", "Chat", QString::number(id)});
}

Task RealtimeTextMessageController::ShowPopup(QQuickItem* holder, PlayerScorePanel* panel, int id) {
  co_await Wait(showMessageDelay);
  SoundManager::PlaySingleClip("message");
  auto* popup = Instantiate<RealtimeTextMessagePopup>(messagePopupTemplate, holder);
  // An id without a text gives an empty bubble.
  popup->InitTextMessagePopup(QuickTexts().GetMessageById(id).value_or(QString()));
  popup->setPosition(Space::PositionFor(popup, textMessagePopupTargetPosition));
  KeepRoundInSight(*popup, *panel);
}

// The first rounds lie under the bubble's usual place. It covers those whole, rising to the top of one that
// it would cut, so that no strip of cut digits shows above it; while one of them is played, it hangs below
// that.
void RealtimeTextMessageController::KeepRoundInSight(QQuickItem& popup, const PlayerScorePanel& panel) const {
  const auto place = [&popup](const RoundItem& round) {
    // The popup's y is in its parent's coordinates, so the rounds are brought into the same ones
    // before they are compared.
    return round.mapRectToItem(popup.parentItem(), round.boundingRect());
  };
  for (const RoundItem* round : panel.Rounds()) {
    const QRectF shown = place(*round);
    // With the bubble at 50 and a round from 40 to 60, it rises to 40; a top that lies just on a
    // round's edge stays.
    if (shown.top() < popup.y() && popup.y() < shown.bottom()) popup.setY(shown.top());
  }
  const RoundItem* current = panel.CurrentRound();
  if (!current) return;
  const QRectF shown = place(*current);
  // Tested last, against the place that the loop has left. A current round that ends at 60 puts
  // the bubble at 104.
  if (shown.intersects({popup.position(), popup.size()})) popup.setY(shown.bottom() + roundClearance);
}
