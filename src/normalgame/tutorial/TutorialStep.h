#pragma once

#include <QObject>

#include "platform/runtime/Properties.h"

// One thing that the tutorial says, and what the player must do to go on.
class TutorialStep : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class TutorialBackgroundMode { Clear, FullDark, TopDark };
  Q_ENUM(TutorialBackgroundMode)
  enum class TutorialMessageAnchor { Middle, Top, Bottom };
  Q_ENUM(TutorialMessageAnchor)
  enum class Action {
    None,
    ClaimCheckpoint,
    ShowGameRuleInfo,
    CloseGameRuleInfo,
    ShowPowerupInfo,
    ClosePowerupInfo
  };
  Q_ENUM(Action)

  VALUE(QString, name, {})
  VALUE(QString, analyticsEvent, {})
  VALUE(QString, description, {})
  VALUE(TutorialMessageAnchor, messageAnchor, TutorialMessageAnchor::Middle)
  // From the anchor up to the message's centre.
  VALUE(int, position, 0)
  VALUE(bool, tapToContinue, false)
  VALUE(TutorialBackgroundMode, backgroundMode, TutorialBackgroundMode::FullDark)
  VALUE(bool, hand, false)
  OPTIONAL_REF(QQuickItem, target)
  // The dice to tap, by their places on the tray.
  VALUE(QList<int>, dices, {})
  VALUE(Action, stepAction, Action::None)

  bool HasTarget() const { return static_cast<bool>(target); }
  bool Clickable() const { return HasTarget() && !tapToContinue; }

  int remainingDices = 0;
};
