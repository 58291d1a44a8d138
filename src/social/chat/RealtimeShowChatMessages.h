#pragma once

#include <QEasingCurve>
#include <QQmlComponent>

#include "app/dialogs/WaitPopup.h"
#include "platform/ui/ScrollView.h"
#include "social/records/ChatReplies.h"

// Loads the open conversation's messages and draws them as bubbles.
class RealtimeShowChatMessages : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(WaitPopup, waitPopup)
  REF(ScrollView, scrollView)
  REF(QQuickItem, chatsHolder)
  REF(QQmlComponent, playerChatMessageBoxTemplate)
  REF(QQmlComponent, opponentChatMessageBoxTemplate)
  REF(QQuickItem, noMessagesYetText)
  VALUE(double, messageBoxShowDuration, 0.25)
  VALUE(double, messageBoxStartScale, 0.5)
  VALUE(QEasingCurve, messageBoxAnimationCurve, QEasingCurve::OutBack)

  void CreateTextMessageBox(const TextMessageContentDto& content, Moment date, bool isPlayer,
                            bool showTweenAnimation);

 private:
  void OnStarted() override;
  void OnPreviousMessages(const std::vector<MessageDto>& messages);
  void ShowChatMessages(std::vector<MessageDto> messages, bool showTweenAnimation);
  // Stickers are not drawn.
  void CreateStickerMessageBox() { ForceLayout(); }
  void ForceLayout();
};

// Fetches the messages that arrive for the open conversation. A first chat has none until the server has
// made it, so this takes up the conversation that the first message or the contact's answer names.
class RealtimeChatDialogReceiveOpponentMessage : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStarted() override;
  void OnPrivateMessageReceived(const MessageSentDto& message);
  void OnPrivateMessageSent(const RequestResult<MessageSentDto>& reply);
  void Adopt(qint64 conversationId);
  void OnConversationReceived(const RequestResult<ConversationWithProfileDto>& reply);

  std::optional<qint64> adopting;
};
