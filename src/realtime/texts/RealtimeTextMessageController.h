#pragma once

#include <QQmlComponent>

#include "dice/score/PlayerScorePanel.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

// Sends the player's quick texts, no faster than they can be read, and shows those of both seats.
class RealtimeTextMessageController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QPointF, textMessagePopupTargetPosition, QPointF(110, -150))
  // The least time between two sends.
  VALUE(double, showMessageDuration, 3)
  VALUE(double, showMessageDelay, 0.2)
  REF(QQmlComponent, messagePopupTemplate)
  REF(QQuickItem, playerHolder)
  REF(QQuickItem, rivalHolder)
  // A bubble never hides the speaker's round in play.
  REF(PlayerScorePanel, playerPanel)
  REF(PlayerScorePanel, rivalPanel)
  // What a bubble leaves below that round, for its tail.
  VALUE(double, roundClearance, 44)

 private:
  void OnStarted() override;
  void SendPlayerTextMessage(int id);
  void ReceiveRivalTextMessage(int id) { ShowPopup(rivalHolder, rivalPanel, id); }
  Task ShowPopup(QQuickItem* holder, PlayerScorePanel* panel, int id);
  void KeepRoundInSight(QQuickItem& popup, const PlayerScorePanel& panel) const;

  double lastSendMessageTime = 0;
};
