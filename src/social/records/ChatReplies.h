#pragma once

#include "app/pelnix/RequestResult.h"
#include "social/records/MessageContentDto.h"

// What the chat service answers and pushes.

struct Profile;
class SFSObject;

using Pelnix::RequestResult;

enum class ConversationTypeDto { Private = 1, Group = 2, Channel = 3 };

// The codes of the chat service's refusals.
enum class ErrorTypes {
  ContactChatIsDisable = 1,
  YourChatIsDisable = 2,
  YouAreBlocked = 3,
  YouBlockContact = 4,
  ConversationNotFound = 5,
  WrongContactId = 6,
};

struct ConversationDto {
  static void Describe(auto& self, auto& member) {
    member("id", self.id);
    member("name", self.name);
    member("lastMessageSender", self.lastMessageSender);
    member("conversationType", self.conversationType);
    member("messageCount", self.messageCount);
    member("lastMessagePreview", self.lastMessagePreview);
    member("conversationOwnerId", self.conversationOwnerId);
    member("lastMessageTime", self.lastMessageTime);
    member("newMessageCount", self.newMessageCount);
    member("userIds", self.userIds);
  }

  qint64 id = 0;
  QString name;
  qint64 lastMessageSender = 0;
  ConversationTypeDto conversationType = {};
  int messageCount = 0;
  QString lastMessagePreview;
  std::optional<qint64> conversationOwnerId;
  std::optional<Moment> lastMessageTime;
  int newMessageCount = 0;  // not yet read by the local player
  std::vector<qint64> userIds;
};

struct ConversationWithProfileDto : ConversationDto {
  // Profiles need their wire types, so they come from the structured reply and not from its JSON.
  void SetupProfiles(const SFSObject& data);
  std::shared_ptr<Profile> PrivateMessageContactProfile() const;

  std::vector<std::shared_ptr<Profile>> profiles;  // of the other members
};

// A row of the list and the open chat change one and the same record.
using ConversationPtr = std::shared_ptr<ConversationWithProfileDto>;

struct MessageDto {
  static void Describe(auto& self, auto& member) {
    member("senderId", self.senderId);
    member("conversationId", self.conversationId);
    member("content", self.content);
    member("createdDate", self.createdDate);
  }

  qint64 senderId = 0;
  qint64 conversationId = 0;
  std::optional<MessageContentDto> content;
  Moment createdDate = {};
};

// A message just sent or just received.
struct MessageSentDto {
  static void Describe(auto& self, auto& member) {
    member("senderId", self.senderId);
    member("receiverId", self.receiverId);
    member("conversationId", self.conversationId);
    member("conversationType", self.conversationType);
    member("messagePreview", self.messagePreview);
  }

  qint64 senderId = 0;
  qint64 receiverId = 0;
  qint64 conversationId = 0;
  ConversationTypeDto conversationType = {};
  std::optional<QString> messagePreview;
};

// How the local player and one contact stand.
struct UserStatusDto {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("contactId", self.contactId);
    member("disableChat", self.disableChat);
    member("youBlocked", self.youBlocked);
    member("youAreBlocked", self.youAreBlocked);
  }

  qint64 userId = 0;
  qint64 contactId = 0;
  bool disableChat = false;
  bool youBlocked = false;
  bool youAreBlocked = false;
};

struct ConversationTotalMessageDto {
  static void Describe(auto& self, auto& member) {
    member("conversationId", self.conversationId);
    member("messageTotalCount", self.messageTotalCount);
  }

  qint64 conversationId = 0;
  int messageTotalCount = 0;
};

struct AnnouncementDto {
  static void Describe(auto& self, auto& member) {
    member("content", self.content);
    member("conversationId", self.conversationId);
    member("expireDate", self.expireDate);
    member("createdDate", self.createdDate);
  }

  std::optional<MessageContentDto> content;
  qint64 conversationId = 0;
  std::optional<Moment> expireDate;
  Moment createdDate = {};
};
