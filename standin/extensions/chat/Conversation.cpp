/*
 * Holds the messages of two players in one shared list and gives each member a view of it. A
 * member's read and deleted counts are positions in that list, so messages may only be added at
 * the end: taking one out would shift what both have read and deleted. FromSaved and ToSaved turn
 * it into its stored form and back. Record and Preview need at least one message.
 */
#include "standin/extensions/chat/Conversation.h"

#include <QDateTime>
#include <algorithm>

namespace standin {
namespace {

QString IsoTime(qint64 unixMillis) {
  // 3.5 hours, so that 0 is written as 1970-01-01T03:30:00.000+03:30.
  constexpr int tehranOffsetSeconds = 12'600;
  return QDateTime::fromMSecsSinceEpoch(unixMillis, Qt::OffsetFromUTC, tehranOffsetSeconds)
      .toString(Qt::ISODateWithMs);
}

}  // namespace

// Reads the keys that ToSaved writes, so the two must change together.
Conversation Conversation::FromSaved(const SFSObject& saved) {
  Conversation conversation;
  conversation.id = saved.GetInt("id");
  for (const SFSObject& member : saved.GetSFSArray("members").Objects())
    conversation.members[member.GetInt("id")] = {member.GetInt("read"), member.GetInt("deleted")};
  conversation.messages = saved.GetSFSArray("messages").Map([](const SFSObject& message) {
    return Message{message.GetInt("sender"), message.GetSFSObject("content"), message.GetLong("created")};
  });
  return conversation;
}

SFSObject Conversation::ToSaved() const {
  SFSArray savedMembers;
  for (const auto& [playerId, member] : members)
    savedMembers.AddSFSObject(
        SFSObject().PutInt("id", playerId).PutInt("read", member.read).PutInt("deleted", member.deleted));
  SFSArray savedMessages;
  for (const Message& message : messages)
    savedMessages.AddSFSObject(SFSObject()
                                   .PutInt("sender", message.senderId)
                                   .PutSFSObject("content", message.content)
                                   .PutLong("created", message.created));
  return SFSObject()
      .PutInt("id", id)
      .PutSFSArray("members", savedMembers)
      .PutSFSArray("messages", savedMessages);
}

// The map is sorted by id and holds the two players, so the contact is whichever end the player is
// not. For someone who is not a member it returns the lower id, so membership must be checked
// first.
int Conversation::ContactOf(int playerId) const {
  return members.begin()->first == playerId ? members.rbegin()->first : members.begin()->first;
}

bool Conversation::IsListedFor(int playerId) const {
  // After deleting all of 5 messages the count equals the size and the conversation is hidden. A
  // sixth message brings it back, with that one alone in view.
  return members.contains(playerId) && members.at(playerId).deleted < Size();
}

std::vector<Conversation::Message> Conversation::Unread(int playerId) const {
  std::vector<Message> unread(messages.begin() + members.at(playerId).read, messages.end());
  // A player's own messages are left out here, because sending does not move the sender's read
  // count.
  std::erase_if(unread, [&](const Message& message) { return message.senderId == playerId; });
  return unread;
}

std::vector<Conversation::Message> Conversation::Page(int playerId, int page) const {
  const int first = members.at(playerId).deleted;
  // With 120 messages of which 10 are deleted, page 0 holds positions 70 to 119, page 1 holds 20
  // to 69 and page 2 only 10 to 19. For page 3 the clamp puts the end at 10 too, which gives an
  // empty page.
  const int end = std::clamp(Size() - page * pageSize, first, Size());
  return {messages.begin() + std::max(first, end - pageSize), messages.begin() + end};
}

QString Conversation::Preview() const {
  constexpr int longestPreview = 40;
  // Cutting in UTF-32 counts whole code points, so an emoji is not split in the middle of its
  // surrogate pair.
  const std::u32string characters = messages.back().content.GetText("text").toStdU32String();
  return QString::fromStdU32String(characters.substr(0, longestPreview));
}

// The count and the new messages are this member's own, while the preview, sender and time come
// from the last message for both.
SFSObject Conversation::Record(int playerId) const {
  return SFSObject()
      .PutLong("id", id)
      .PutNull("name")
      .PutLong("lastMessageSender", messages.back().senderId)
      .PutInt("conversationType", privateType)
      .PutInt("messageCount", Size() - members.at(playerId).deleted)
      .PutUtfString("lastMessagePreview", Preview())
      .PutNull("conversationOwnerId")
      .PutUtfString("lastMessageTime", IsoTime(messages.back().created))
      .PutInt("newMessageCount", static_cast<int>(Unread(playerId).size()))
      .PutSFSArray("userIds", SFSArray().AddLong(playerId).AddLong(ContactOf(playerId)));
}

SFSArray Conversation::MessageRecords(const std::vector<Message>& some) const {
  SFSArray records;
  for (const Message& message : some) {
    records.AddSFSObject(SFSObject()
                             .PutLong("senderId", message.senderId)
                             .PutLong("conversationId", id)
                             .PutSFSObject("content", message.content)
                             .PutUtfString("createdDate", IsoTime(message.created)));
  }
  return records;
}

}  // namespace standin
