/*
 * Shows a message's text with its age, which is worked out once, when SetMessage runs.
 */
#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Label.h"

// One speech bubble.
class ChatTextMessageBox : public Component {
  Q_OBJECT
  TEMPLATED(ChatTextMessageBox)

 public:
  REF(Label, messageText)
  REF(Label, messageTimeText)

  void SetMessage(const QString& message, Moment date);
};
