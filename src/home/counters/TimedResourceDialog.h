#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/resources/ResourceType.h"
#include "foundation/time/TickTimer.h"

// Base of the dialogs that explain a resource and close themselves when its time runs out.
class TimedResourceDialog : public Dialog {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(TickTimer, timer)
  STATE(QString, title, {})
  STATE(QUrl, picture, {})
  // Empty while nothing is counted down.
  STATE(QString, timerText, {})

 protected:
  void OnCreated() override;
  void Describe(ResourceType type);
  // False when the player has no such resource running.
  bool CountDown(ResourceType type);
};
