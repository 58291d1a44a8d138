#pragma once

#include <deque>

#include "social/protocol/ChatServiceHandler.h"

using ConversationResult = RequestResult<ConversationWithProfileDto>;
using ConversationsResult = RequestResult<std::vector<ConversationWithProfileDto>>;

// Conversations, their messages, and blocking. Every listener hears every reply, whoever asked.
class ConversationHandler : public ChatServiceHandler {
 public:
  struct Commands {
    static constexpr auto GetUserConversation = "GetUserConversation";
    static constexpr auto GetUserConversationByUserId = "GetUserConversationByUserId";
    static constexpr auto GetUserConversations = "GetUserConversations";
    static constexpr auto GetConversationMessages = "GetConversationMessages";
    static constexpr auto GetConversationNewIncomeMessages = "GetConversationNewIncomeMessages";
    static constexpr auto GetPrivateConversationMessages = "GetPrivateConversationMessages";
    static constexpr auto DeleteConversations = "DeleteConversations";
    static constexpr auto GetNewMessageCount = "GetNewMessageCount";
    static constexpr auto GetTotalConversationsCount = "GetTotalConversationsCount";
    static constexpr auto GetConversationTotalMessageCount = "GetConversationTotalMessageCount";
    static constexpr auto BlockUser = "BlockUser";
    static constexpr auto UnBlockUser = "UnBlockUser";
    static constexpr auto UserStatus = "UserStatus";
  };

  // The conversations that the server lists on one page.
  static constexpr int conversationsPageSize = 50;

  QString Name() const override { return "Conversation"; }
  void Initialize() override;

  void GetUserConversation(qint64 conversationId);
  void GetUserConversations(int page);
  void GetUserConversationByUserId(qint64 contactId);
  void GetConversationMessages(qint64 conversationId, int page);
  void GetConversationNewIncomeMessages(qint64 conversationId);
  void GetPrivateConversationMessages(qint64 contactUserId, int page);
  void DeleteConversations(const std::vector<qint64>& conversationIds);
  void GetNewMessageCount();
  void BlockUser(qint64 contactUserId);
  void UnBlockUser(qint64 contactUserId);
  void GetUserStatus(qint64 contactUserId);

  Event<ConversationResult> OnUserConversationReceive;
  // The page asked for, and at most a page's worth of it. A page that nobody asked for raises nothing.
  Event<int, ConversationsResult> OnUserConversationsReceive;
  Event<ConversationResult> OnUserConversationByUserIdReceive;
  Event<std::vector<MessageDto>> OnConversationMessagesReceive;
  Event<std::vector<MessageDto>> OnConversationNewIncomeMessagesReceive;
  // The ids go out as longs and come back as ints.
  Event<std::vector<int>> OnDeleteConversationsReceive;
  Event<int> OnNewMessageCountReceive;
  Event<int> OnTotalConversationsCountReceive;
  Event<ConversationTotalMessageDto> OnConversationTotalMessageCountReceive;
  Event<UserStatusDto> OnBlockUserReceive;
  Event<UserStatusDto> OnUnBlockUserReceive;
  Event<UserStatusDto> UserStatusReceive;

 private:
  void ReadConversationsPage(const SFSObject& reply);

  // A page does not say which it is, and the server answers in turn: each belongs to the oldest request
  // still awaited, however late, until the list is asked for anew.
  std::deque<int> conversationPagesAsked;
};
