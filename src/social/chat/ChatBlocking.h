#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/records/ChatReplies.h"

// Asks how the two players stand, and shows either the send area or the block notice.
class ChatDialogBlockUserChecker : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, sendMessageHolder)
  REF(QQuickItem, blockHolder)
  REF(Label, blockText)

  void UpdateBlockUI(bool youBlocked, bool youAreBlocked);

 private:
  void OnStarted() override;
};

// The option that blocks and unblocks the contact, without waiting for the server.
class ChatDialogOptionBlock : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, blockButton)

 private:
  void OnCreated() override;
  void BlockUnBlockAction();
  void Block();
  void Unblock();
  void UpdateBlockText();

  // None until the server has told it.
  std::shared_ptr<const UserStatusDto> userStatusDto;
};
