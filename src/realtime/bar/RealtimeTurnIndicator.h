/*
 * Declares the two banners and the indicator that switches between them. A turn change overrides a
 * running message, and a message gives way to the turn text by itself.
 */
#pragma once

#include <QEasingCurve>

#include "platform/runtime/Component.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/Label.h"

// One seat's banner.
class RealtimeTurnItemAnimation : public Component {
  Q_OBJECT
  TEMPLATED(RealtimeTurnItemAnimation)

 public:
  REF(Label, label)
};

// Says whose turn it is, and for a moment what the rival has just used.
class RealtimeTurnIndicator : public Component {
  Q_OBJECT
  TEMPLATED(RealtimeTurnIndicator)

 public:
  static constexpr auto PlayerTurnMessage = "نوبت شما";
  static constexpr auto RivalTurnMessage = "نوبت حریف";

  REF(RealtimeTurnItemAnimation, playerIndicator)
  REF(RealtimeTurnItemAnimation, rivalIndicator)
  VALUE(QEasingCurve, indicatorFadeCurve, QEasingCurve::OutBack)

  void SetTurn(bool isPlayerTurn, double delay);
  // The text stays for 3 seconds of unscaled time, or until the next message or switch.
  void ShowMessage(const QString& message);

 private:
  void SwitchBanners(bool isPlayerTurn);
  void ShowTurnText();
  void Write(const QString& text);

  bool playerTurn = false;
  // Owns the running fades, so a new switch can cancel those of the last one.
  Owner switching;
  Tweener notice;
};
