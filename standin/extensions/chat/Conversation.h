#pragma once

#include <map>

#include "platform/sfs/SFSObject.h"

namespace standin {

// The messages between two players, and how far each has read and deleted them.
struct Conversation {
  struct Message {
    int senderId = 0;
    SFSObject content;
    qint64 created = 0;
  };

  // Both count messages from the first.
  struct Member {
    int read = 0;
    int deleted = 0;
  };

  static Conversation FromSaved(const SFSObject& saved);
  SFSObject ToSaved() const;

  int Size() const { return static_cast<int>(messages.size()); }
  int ContactOf(int playerId) const;
  bool IsListedFor(int playerId) const;
  std::vector<Message> Unread(int playerId) const;
  // Page 0 holds the latest messages.
  std::vector<Message> Page(int playerId, int page) const;
  QString Preview() const;

  // The conversation as that member sees it, less the profiles.
  SFSObject Record(int playerId) const;
  SFSArray MessageRecords(const std::vector<Message>& some) const;

  static constexpr int pageSize = 50;
  static constexpr int privateType = 1;

  int id = 0;
  std::map<int, Member> members;  // by player id
  std::vector<Message> messages;
};

}  // namespace standin
