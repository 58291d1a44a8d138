#pragma once

#include "foundation/channels/EventDataAsset.h"
#include "foundation/channels/VariableDataAsset.h"
#include "platform/runtime/PlayerState.h"
#include "platform/runtime/Shared.h"
#include "social/records/ChatReplies.h"

// The Shared state that joins the chat's screens and the parts of the chat dialog.

// The conversation in the chat dialog; none while that is closed or the contact has none yet.
class ConversationWithProfileDtoVariable : public PlayersOwn<VariableDataAsset<ConversationPtr>> {
 public:
  static constexpr int keepCount = -1;

  // Both need a conversation. Without a preview the old one stays.
  void PrivateMessageSent(const std::optional<QString>& lastPreviewMessage);
  void UpdateNewMessageCount(int newMessageCount);

  // Both begin with the conversation's id.
  Event<qint64, std::optional<QString>> OnPrivateMessageSent;
  Event<qint64> OnUpdateNewMessageCount;
};

// How the local player stands with the contact in the chat dialog.
struct UserStatusDtoVariable : PlayersOwn<VariableDataAsset<std::shared_ptr<const UserStatusDto>>> {};

// The user id of that contact.
class OpponentUserId : public IntVariable, public PlayerState {
 public:
  static constexpr int nobody = -1;

 private:
  void ForgetPlayer() override { SetValue(nobody); }
};

// The local player's own chat switch.
struct ChatEnableVariable : PlayersOwn<BoolVariable> {};

// The chat dialog has drawn the earlier messages.
struct LoadPreviousMessagesEvent : ActionEvent {};

// The player has confirmed the deletion of the open conversation.
struct DeleteConversationVariable : ActionEvent {};
