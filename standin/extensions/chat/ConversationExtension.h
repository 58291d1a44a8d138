#pragma once

#include "standin/core/Extension.h"
#include "standin/extensions/chat/Conversation.h"

namespace standin {

// Keeps the conversations and who has blocked whom.
class ConversationExtension : public Extension {
 public:
  explicit ConversationExtension(StandIn& standIn);

  // Adds the message to the two players' conversation, which its first message starts.
  Conversation Append(const Player& sender, const Player& receiver, const SFSObject& content);

  bool HasBlocked(Player& player, const Player& contact) const;
  void SetBlocked(Player& player, const Player& contact, bool blocked);

 private:
  // Newest first.
  std::vector<Conversation> ListedFor(const Player& player) const;
  std::optional<Conversation> Between(int playerId, int contactId) const;
  // The one that the request names, by its id or by the contact's.
  std::optional<Conversation> Named(const Request& request) const;
  void Save(const Conversation& conversation);
  SFSObject Describe(const Conversation& conversation, const Player& player) const;

  void GetConversation(Request& request);
  void GetConversations(Request& request);
  void GetMessages(Request& request, bool onlyUnread);
  void DeleteConversations(Request& request);
  void GetNewMessageCount(Request& request);
  void AnswerStatus(Request& request, std::optional<bool> block);
};

}  // namespace standin
