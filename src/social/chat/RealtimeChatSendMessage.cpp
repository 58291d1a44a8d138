/*
 * Takes the typed text to the chat service and matches each reply to its text. Sent texts wait in
 * the unanswered queue; a reply takes the oldest, which becomes a bubble on success or a notice on
 * some errors. Sending stays off until LoadPreviousMessagesEvent says that the earlier messages
 * are in place.
 */
#include "social/chat/RealtimeChatSendMessage.h"

#include "app/dialogs/MessageDialog.h"
#include "foundation/time/NetworkTime.h"
#include "social/ChatSettings.h"
#include "social/ChatText.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/PrivateMessageHandler.h"

namespace {

void Inform(const QString& title, const QString& text) {
  MessageDialog::ShowSimpleMessage(text, title, {"باشه", CLR::Blue, {}});
}

}  // namespace

void RealtimeChatSendMessage::OnCreated() {
  sendButton->interactable = false;
  // Subscribed here and not in OnStarted, because RealtimeShowChatMessages raises the event in its
  // own OnStarted when there is no conversation. A later subscription could miss it and leave the
  // button off.
  Shared<LoadPreviousMessagesEvent>().OnEventRaised.Subscribe(this,
                                                              [this] { sendButton->interactable = true; });
}

void RealtimeChatSendMessage::OnStarted() {
  sendButton->Clicked.Subscribe(this, &RealtimeChatSendMessage::OnPrivateMessageButtonSend);
  // Submitting from the field goes through the button, so both ways of sending share one path.
  chatMessageInputField->Submitted.Subscribe(this, [this] { sendButton->Click(); });
  Shared<PrivateMessageHandler>().OnPrivateMessageSent.Subscribe(
      this, &RealtimeChatSendMessage::OnPrivateMessageSent);
  messageSizeLimit = ChatSettings::MessageSizeLimit();
}

void RealtimeChatSendMessage::OnPrivateMessageButtonSend() {
  const int contact = Shared<OpponentUserId>().Value();
  // None after another player's login, until the menu replaces the chat.
  if (!InputFieldHasText() || contact == OpponentUserId::nobody) return;
  // At a limit of 200, a text of 201 units goes out as its first 200 and three dots, 203 in all.
  // The bubble's allowance leaves room for that.
  const TextMessageContentDto content{ChatText::Limit(chatMessageInputField->text, messageSizeLimit)};
  // Queued before the request goes out, so the reply finds its text.
  unanswered.push_back(content);
  chatMessageInputField->text = QString();
  Shared<PrivateMessageHandler>().SendPrivateMessage(contact, {content});
}

void RealtimeChatSendMessage::OnPrivateMessageSent(const RequestResult<MessageSentDto>& reply) {
  if (unanswered.empty()) return;
  // Taken off for errors too, or later replies would be paired with the wrong text. If "a" fails
  // and "b" succeeds, the first reply removes "a" and the second draws "b".
  const TextMessageContentDto content = std::move(unanswered.front());
  unanswered.pop_front();
  if (reply.HasError()) {
    HandleSentMessageError(*reply.error);
  } else if (reply.result) {
    MakeMessageUI(content, *reply.result);
  }
}

void RealtimeChatSendMessage::HandleSentMessageError(const Pelnix::Error& error) {
  switch (static_cast<ErrorTypes>(error.code)) {
    case ErrorTypes::ContactChatIsDisable:
      return Inform("تنظیمات گفتگو", "مخاطب، گفتگو خود را بسته است!");
    case ErrorTypes::YourChatIsDisable:
      return Inform("تنظیمات گفتگو", "شما گفتگو را در تنظیمات بسته‌اید!");
    case ErrorTypes::YouAreBlocked:
      Inform("بلاک", "شما بلاک شدید!\nنمی‌توانید پیامی ارسال کنید");
      // The contact blocked the player after the chat opened, so the send area gives way to the
      // notice.
      return chatBlockUserChecker->UpdateBlockUI(false, true);
    default:
      return;
  }
}

void RealtimeChatSendMessage::MakeMessageUI(const TextMessageContentDto& content,
                                            const MessageSentDto& sent) {
  showChatMessages->CreateTextMessageBox(content, NetworkTime::Now(), true, true);
  auto& conversation = Shared<ConversationWithProfileDtoVariable>();
  // In a first chat no conversation may be open yet; RealtimeChatDialogReceiveOpponentMessage
  // takes it up from the same reply.
  if (conversation.Value()) conversation.PrivateMessageSent(sent.messagePreview);
}
