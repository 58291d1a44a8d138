#pragma once

#include "app/pelnix/Json.h"

namespace Pelnix {

class IPelRoutable {
 public:
  virtual ~IPelRoutable() = default;

  virtual QString ToRoute() const = 0;
  bool HasRoute() const { return !ToRoute().trimmed().isEmpty(); }
  // Does not travel: it is the time of reading.
  Moment Created() const { return Clock::DeviceNow(); }
};

// One message between a client and a server, whatever its form on the wire.
class IPelPacket : public IPelRoutable {
 public:
  virtual QString MessageId() const = 0;
  virtual std::optional<QByteArray> Body() const = 0;
  // The id of the message that this one answers.
  virtual QString ResponseId() const = 0;
  virtual QString ToJson() const = 0;
  // With a tag that tells a reader which kind of packet it is.
  virtual QString ToTaggedJson() const = 0;

  bool IsResponse() const { return !ResponseId().trimmed().isEmpty(); }
  QByteArray ToBytes() const { return ToJson().toUtf8(); }
  QString BodyJson() const { return QString::fromUtf8(Body().value_or(QByteArray())); }

  // An empty T for a null body. Throws Json::Unreadable.
  template <class T>
  T GetBody() const {
    return Json::Read<std::optional<T>>(Json::Parse(BodyJson())).value_or(T());
  }

  template <class T>
  std::optional<T> TryGetBody() const {
    return Json::TryRead<T>(BodyJson());
  }
};

using PacketPtr = std::shared_ptr<const IPelPacket>;

class PelJsonPacket : public IPelPacket {
 public:
  PelJsonPacket() = default;
  PelJsonPacket(QString messageId, QString toRoute, std::optional<QByteArray> body, QString responseId);

  // Throws Json::Unreadable.
  static PelJsonPacket Create(const QString& packetJson);
  static std::optional<PelJsonPacket> TryCreate(const QString& packetJson);

  static void Describe(auto& self, auto& member) {
    member("MessageId", self.messageId);
    member("ToRoute", self.toRoute);
    member("Body", self.body);
    member("ResponseId", self.responseId);
  }

  template <class T>
  PelJsonPacket& WithBody(const T& value) {
    return WithBodyJson(Json::Write(value));
  }
  PelJsonPacket& WithBodyJson(const QString& json);
  PelJsonPacket& WithMessageId(const QString& id);
  PelJsonPacket& ResponseTo(const QString& id);
  PelJsonPacket& To(const QString& route);

  QString MessageId() const override { return messageId; }
  QString ToRoute() const override { return toRoute; }
  std::optional<QByteArray> Body() const override { return body; }
  QString ResponseId() const override { return responseId; }
  QString ToJson() const override;
  QString ToTaggedJson() const override;

 private:
  QString messageId;
  QString toRoute;
  std::optional<QByteArray> body;
  QString responseId;
};

// A body that is built member by member.
struct PelJsonContent {
  static void Describe(auto& self, auto& member) { member("JsonBody", self.jsonBody); }

  template <class T>
  void Add(const QString& key, const T& value) {
    if (jsonBody.contains(key)) throw Failure("the content already has " + key);
    jsonBody.insert(key, Json::Parse(Json::Write(value)));
  }

  // An empty T for a missing or null key.
  template <class T>
  T Get(const QString& key) const {
    const QJsonValue value = jsonBody.value(key);
    return value.isUndefined() || value.isNull() ? T() : Json::Read<T>(value);
  }

  void Remove(const QString& key) { jsonBody.remove(key); }

  QJsonObject jsonBody;
};

}  // namespace Pelnix
