/*
 * Defines the bodies of the chat requests as plain aggregates. Each has a Describe that pairs wire
 * names with fields, so renaming a string there changes the protocol while renaming a field does
 * not. The handlers fill most of them by position, which makes the order of the fields part of
 * their use.
 */
#pragma once

#include "social/records/MessageContentDto.h"

// What the client asks of the chat service. Pages count from 0.

struct UserConversationRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("conversationId", self.conversationId);
  }

  // Both ids are qint64 and are filled by position, so swapping these two fields would still
  // compile and send each id under the other's name.
  qint64 userId = 0;
  qint64 conversationId = 0;
};

struct UserConversationsRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("page", self.page);
  }

  qint64 userId = 0;
  int page = 0;
};

// Serves two commands: finding the conversation with a contact, which leaves page at 0, and
// fetching that contact's messages page by page.
struct PrivateConversationRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("contactId", self.contactId);
    member("page", self.page);
  }

  qint64 userId = 0;
  qint64 contactId = 0;
  int page = 0;
};

// Also used to ask for new incoming messages, where page stays 0.
struct ConversationMessagesRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("conversationId", self.conversationId);
    member("page", self.page);
  }

  qint64 userId = 0;
  qint64 conversationId = 0;
  int page = 0;
};

struct DeleteConversationsRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("conversationIds", self.conversationIds);
  }

  qint64 userId = 0;
  std::vector<qint64> conversationIds;
};

struct NewMessageCountRequest {
  static void Describe(auto& self, auto& member) { member("userId", self.userId); }

  qint64 userId = 0;
};

struct UserBlockRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("contactId", self.contactId);
  }

  qint64 userId = 0;
  qint64 contactId = 0;
};

struct SendPrivateChatRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("contactId", self.contactId);
    member("messageContent", self.messageContent);
  }

  qint64 userId = 0;
  qint64 contactId = 0;
  MessageContentDto messageContent;
};

struct ConversationTotalMessageCountRequest {
  static void Describe(auto& self, auto& member) {
    member("userId", self.userId);
    member("conversationId", self.conversationId);
  }

  qint64 userId = 0;
  qint64 conversationId = 0;
};

struct TotalConversationsCountRequest {
  static void Describe(auto& self, auto& member) { member("userId", self.userId); }

  qint64 userId = 0;
};
