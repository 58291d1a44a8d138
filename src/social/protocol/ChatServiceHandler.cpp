/*
 * Turns a structured server reply into plain JSON, from which the base class reads its records.
 * PlainJson walks the value recursively, with one overload for each kind that needs its own
 * treatment and a template for the rest.
 */
#include "social/protocol/ChatServiceHandler.h"

#include "app/player/User.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/sfs/SFSValue.h"

namespace {

// Not SFSObject::ToJson: that tags the wire types, which the records know nothing of.
struct PlainJson {
  QJsonValue operator()(const SFSValue& value) const { return std::visit(*this, value.data); }
  // An empty value becomes JSON null.
  QJsonValue operator()(std::monostate) const { return {}; }
  QJsonValue operator()(const SFSText& value) const { return value.text; }
  QJsonValue operator()(const SFSArray& array) const { return (*this)(array.Values()); }

  QJsonValue operator()(const SFSObject& object) const {
    QJsonObject json;
    // Nested values go through the same visitor, so an object holding a list of objects comes out
    // with the same shape.
    for (const SFSEntry& entry : object.Entries()) json.insert(entry.key, (*this)(entry.value));
    return json;
  }

  template <class T>
  QJsonValue operator()(const T& value) const {
    if constexpr (isSFSTypedArray<T>) {
      QJsonArray json;
      for (const typename T::value_type& element : value) json.append((*this)(element));
      return json;
    } else {
      // Relies on QJsonValue's implicit constructors; a type without a fitting one does not
      // compile.
      return value;
    }
  }
};

}  // namespace

qint64 ChatServiceHandler::UserId() { return Shared<User>().id; }

QJsonValue ChatServiceHandler::ResponseJson(const SFSObject& reply) {
  // Find's result is dereferenced unchecked, so the response must be present. Read makes sure of
  // that before it calls this.
  return PlainJson()(*reply.Find("response"));
}

void ChatServiceHandler::LogUnreadable(const SFSObject& reply, const std::exception& error) {
  Log::Warning("unreadable reply to " + reply.GetUtfString("Command") + ": " + error.what());
}
