/*
 * Cross-fades the two banners when the turn changes and writes the same text on both, so the text
 * is right whichever one is visible.
 */
#include "realtime/bar/RealtimeTurnIndicator.h"

void RealtimeTurnIndicator::SetTurn(bool isPlayerTurn, double delay) {
  if (delay <= 0) return SwitchBanners(isPlayerTurn);
  Tweens::DelayedCall(this, delay, [this, isPlayerTurn] { SwitchBanners(isPlayerTurn); }).Unscaled();
}

void RealtimeTurnIndicator::ShowMessage(const QString& message) {
  // Without this, an earlier message's timer would cut the new one short.
  notice.Cancel();
  Write(message);
  notice = Tweens::DelayedCall(this, 3, [this] { ShowTurnText(); }).Unscaled();
}

void RealtimeTurnIndicator::SwitchBanners(bool isPlayerTurn) {
  playerTurn = isPlayerTurn;
  QQuickItem* incoming = isPlayerTurn ? playerIndicator : rivalIndicator;
  QQuickItem* outgoing = isPlayerTurn ? rivalIndicator : playerIndicator;
  switching.CancelPending();
  // Left enlarged once invisible, so that on its next turn it shrinks from 1.2 to 1 while fading
  // in.
  Tweens::Fade(&switching, outgoing, 0, 0.3).OnComplete([outgoing] { outgoing->setScale(1.2); });
  Tweens::Fade(&switching, incoming, 1, 0.7);
  Tweens::Scale(&switching, incoming, 1, 0.7).Ease(indicatorFadeCurve);
  notice.Cancel();
  ShowTurnText();
}

void RealtimeTurnIndicator::ShowTurnText() { Write(playerTurn ? PlayerTurnMessage : RivalTurnMessage); }

void RealtimeTurnIndicator::Write(const QString& text) {
  playerIndicator->label->text = text;
  rivalIndicator->label->text = text;
}
