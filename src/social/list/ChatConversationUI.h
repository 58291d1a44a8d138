/*
 * Declares a row that shows the contact, the last message and the unread count of the record it
 * holds.
 */
#pragma once

#include "app/player/Avatar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/records/ChatReplies.h"

// One row of the conversation list.
class ChatConversationUI : public Component {
  Q_OBJECT
  TEMPLATED(ChatConversationUI)

 public:
  REF(Button, button)
  REF(Avatar, avatar)
  REF(Label, nameText)
  REF(Label, lastChatMessageText)
  REF(Label, lastChatMessageDateText)
  REF(QQuickItem, unreadMessagesHolder)
  REF(Label, unreadMessagesCountText)

  void InitChatConversationUI(const ConversationPtr& record, int messagePreviewLimit);

  // SocialMenu sets this as soon as it makes the row; a click or a search by id reads it without a
  // null check.
  ConversationPtr conversationDto;

 private:
  void OnCreated() override;
  void OpenChatDialog();
};
