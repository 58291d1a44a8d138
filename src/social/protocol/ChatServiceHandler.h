#pragma once

#include "app/link/RequestHandler.h"
#include "social/records/ChatReplies.h"

// Base of the handlers whose requests the game server relays to the chat service as JSON.
class ChatServiceHandler : public RequestHandler {
 protected:
  static constexpr auto serializerOptions = Json::Naming::CamelCase;

  static qint64 UserId();

  template <class Request>
  void Relay(const QString& command, const Request& request) {
    CreateCommand(command);
    sFSObject.PutText("request", Json::Write(request, serializerOptions));
    Send();
  }

  // The reply's "response", unless that is missing or unreadable. `complete` may add to the record from the
  // structured reply.
  template <class Record>
  static std::optional<Record> Read(const SFSObject& reply,
                                    void (*complete)(Record&, const SFSObject& reply) = nullptr) {
    if (reply.IsNull("response")) return std::nullopt;
    try {
      auto record = Json::Read<Record>(ResponseJson(reply), serializerOptions);
      if (complete) complete(record, reply);
      return record;
    } catch (const std::runtime_error& error) {
      LogUnreadable(reply, error);
      return std::nullopt;
    }
  }

  // Raises `event` with each reply that Read reads.
  template <class Record>
  void Forward(const QString& command, const Event<Record>& event,
               void (*complete)(Record&, const SFSObject& reply) = nullptr) {
    AddReader(command, [&event, complete](const SFSObject& reply) {
      if (auto record = Read(reply, complete)) event.Raise(*record);
    });
  }

 private:
  static QJsonValue ResponseJson(const SFSObject& reply);
  static void LogUnreadable(const SFSObject& reply, const std::exception& error);
};
