#pragma once

#include "platform/runtime/Component.h"

// Switches the board between its plain look and that of a ladder game, which has no untumbik button.
class GameUiLadderViewController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, untumbikPowerup)
  REF(QQuickItem, oldBg)
  REF(QQuickItem, newBg)
  REF(QQuickItem, oldInfoButton)

  void SetUntumbikMode(bool isLadderMode) {
    oldBg->setVisible(!isLadderMode);
    untumbikPowerup->setVisible(!isLadderMode);
    oldInfoButton->setVisible(!isLadderMode);
    newBg->setVisible(isLadderMode);
  }
};
