/*
 * Answers the requests about conversations and blocking. Conversations lie in the shared state
 * under their ids. Each method loads copies of them, so a change lasts only once Save has written
 * it back. Blocks lie in the state of the player who set them. Most requests go through ListedFor,
 * which hides what the player has deleted, while Append uses Between, which sees hidden
 * conversations too.
 */
#include "standin/extensions/chat/ConversationExtension.h"

#include <QJsonArray>
#include <algorithm>

#include "platform/sfs/SFSValue.h"
#include "standin/StandIn.h"
#include "standin/extensions/chat/ChatExtension.h"
#include "standin/extensions/chat/ChatService.h"

namespace standin {
namespace {

std::vector<Conversation> Load(const SFSObject& saved) {
  std::vector<Conversation> all;
  for (const QString& id : saved.GetKeys()) all.push_back(Conversation::FromSaved(saved.GetSFSObject(id)));
  return all;
}

// The key goes into the blocker's state and names the blocked player, so each direction of a pair
// has its own flag.
QString BlockKey(const Player& contact) { return QString("blocked %1").arg(contact.id); }

}  // namespace

ConversationExtension::ConversationExtension(StandIn& standIn) : Extension(standIn, "Conversation") {
  // One handler serves both commands, since Named accepts either a conversation's id or a
  // contact's.
  On("GetUserConversation", &ConversationExtension::GetConversation);
  On("GetUserConversationByUserId", &ConversationExtension::GetConversation);
  On("GetUserConversations", &ConversationExtension::GetConversations);
  On("GetConversationMessages", [this](Request& request) { GetMessages(request, false); });
  On("GetPrivateConversationMessages", [this](Request& request) { GetMessages(request, false); });
  On("GetConversationNewIncomeMessages", [this](Request& request) { GetMessages(request, true); });
  On("DeleteConversations", &ConversationExtension::DeleteConversations);
  On("GetNewMessageCount", &ConversationExtension::GetNewMessageCount);
  On("BlockUser", [this](Request& request) { AnswerStatus(request, true); });
  On("UnBlockUser", [this](Request& request) { AnswerStatus(request, false); });
  On("UserStatus", [this](Request& request) { AnswerStatus(request, std::nullopt); });
}

Conversation ConversationExtension::Append(const Player& sender, const Player& receiver,
                                           const SFSObject& content) {
  // With 3 conversations saved the new one gets id 4. This stays unique because deleting only
  // moves a member's counts and never removes a conversation, so the number of them does not fall.
  const Conversation first{SharedState().Size() + 1, {{sender.id, {}}, {receiver.id, {}}}, {}};
  // The prepared one is used only if the two have no conversation yet.
  Conversation conversation = Between(sender.id, receiver.id).value_or(first);
  conversation.messages.push_back({sender.id, content, Now()});
  Save(conversation);
  return conversation;
}

bool ConversationExtension::HasBlocked(Player& player, const Player& contact) const {
  return State(player).GetBool(BlockKey(contact));
}

void ConversationExtension::SetBlocked(Player& player, const Player& contact, bool blocked) {
  State(player).PutBool(BlockKey(contact), blocked);
}

std::vector<Conversation> ConversationExtension::ListedFor(const Player& player) const {
  std::vector<Conversation> listed = Load(SharedState());
  // This must come before the sort, which reads the last message: a listed conversation has at
  // least one.
  std::erase_if(listed,
                [&](const Conversation& conversation) { return !conversation.IsListedFor(player.id); });
  std::ranges::stable_sort(listed, std::greater(), [](const Conversation& conversation) {
    return conversation.messages.back().created;
  });
  return listed;
}

// Looks through hidden conversations as well, so that a new message continues the old one instead
// of starting a second for the same pair.
std::optional<Conversation> ConversationExtension::Between(int playerId, int contactId) const {
  for (const Conversation& conversation : Load(SharedState()))
    if (conversation.members.contains(playerId) && conversation.ContactOf(playerId) == contactId)
      return conversation;
  return std::nullopt;
}

// Looks only among the player's listed conversations, so one that is deleted or belongs to others
// is not found. A key that the record lacks equals no number and so matches nothing.
std::optional<Conversation> ConversationExtension::Named(const Request& request) const {
  const QJsonObject record = ChatService::Record(request);
  for (const Conversation& conversation : ListedFor(request.player)) {
    if (record["conversationId"] == conversation.id ||
        record["contactId"] == conversation.ContactOf(request.player.id))
      return conversation;
  }
  return std::nullopt;
}

void ConversationExtension::Save(const Conversation& conversation) {
  // The id is the key, so saving again replaces the earlier state.
  SharedState().PutSFSObject(QString::number(conversation.id), conversation.ToSaved());
}

SFSObject ConversationExtension::Describe(const Conversation& conversation, const Player& player) const {
  // Adds what Record leaves out: the other player's profile.
  const Player& contact = store.GetPlayer(conversation.ContactOf(player.id));
  return conversation.Record(player.id).PutSFSArray("profiles",
                                                    SFSArray().AddSFSObject(contact.ProfileRecord()));
}

void ConversationExtension::GetConversation(Request& request) {
  const auto conversation = Named(request);
  if (!conversation) return ChatService::AnswerError(request, ChatService::Code::ConversationNotFound);
  ChatService::Answer(request, Describe(*conversation, request.player));
}

void ConversationExtension::GetConversations(Request& request) {
  // A record without a page gives page 0.
  const int page = ChatService::Record(request)["page"].toInt();
  SFSArray records;
  int index = 0;
  // Conversations come in pages of 50 too: indexes 0 to 49 fall on page 0 and 50 to 99 on page 1.
  for (const Conversation& conversation : ListedFor(request.player))
    if (index++ / Conversation::pageSize == page)
      records.AddSFSObject(Describe(conversation, request.player));
  ChatService::Answer(request, records);
}

// An unknown conversation gives an empty list here and not an error. The list stands directly
// under the response key, without the result and error of ChatService::Answer.
void ConversationExtension::GetMessages(Request& request, bool onlyUnread) {
  const int playerId = request.player.id;
  SFSArray records;
  if (auto conversation = Named(request)) {
    const int page = ChatService::Record(request)["page"].toInt();
    // The records must be taken before the read count moves, or else Unread would find nothing.
    records = conversation->MessageRecords(onlyUnread ? conversation->Unread(playerId)
                                                      : conversation->Page(playerId, page));
    // Fetching any page, even an old one, marks the whole conversation as read.
    conversation->members[playerId].read = conversation->Size();
    Save(*conversation);
  }
  request.reply.PutSFSArray("response", records);
}

void ConversationExtension::DeleteConversations(Request& request) {
  const QJsonArray ids = ChatService::Record(request)["conversationIds"].toArray();
  SFSArray deleted;
  // Going through the player's own list passes over ids that are unknown, hidden or other
  // people's. The answer names only what was really deleted.
  for (Conversation& conversation : ListedFor(request.player)) {
    if (!ids.contains(conversation.id)) continue;
    // Moves both counts to the end for this player alone: after 7 messages they become 7 and 7.
    // The messages stay for the other member, and none of them counts as unread here.
    conversation.members[request.player.id] = {conversation.Size(), conversation.Size()};
    Save(conversation);
    deleted.AddInt(conversation.id);
  }
  request.reply.PutSFSArray("response", deleted);
}

void ConversationExtension::GetNewMessageCount(Request& request) {
  // Record has already refused any user id but the player's own, so this is the player who asks.
  const Player& player = store.GetPlayer(ChatService::Record(request)["userId"].toInt());
  size_t count = 0;
  for (const Conversation& conversation : ListedFor(player)) count += conversation.Unread(player.id).size();
  request.reply.PutInt("response", static_cast<int>(count));
}

// True blocks, false unblocks, and no value only asks for the status.
void ConversationExtension::AnswerStatus(Request& request, std::optional<bool> block) {
  Player& player = request.player;
  Player& contact = store.GetPlayer(ChatService::Record(request)["contactId"].toInt());
  // Comes before the answer is built, so that the answer shows the new state.
  if (block) SetBlocked(player, contact, *block);
  // The user id comes from the request's player, because the record of these commands holds 0. The
  // chat switch told is the contact's, not the player's own.
  request.reply.PutSFSObject("response",
                             SFSObject()
                                 .PutLong("userId", player.id)
                                 .PutLong("contactId", contact.id)
                                 .PutBool("disableChat", !standIn.Get<ChatExtension>().IsEnabled(contact))
                                 .PutBool("youBlocked", HasBlocked(player, contact))
                                 .PutBool("youAreBlocked", HasBlocked(contact, player)));
}

}  // namespace standin
