/*
 * Turns packets into JSON text and back. The body is held as the UTF-8 bytes of its own JSON text,
 * so a packet can be read and routed before anyone knows the type of its body. Each setter returns
 * the packet itself, which lets a message be built in one chain.
 */
#include "app/pelnix/PelPacket.h"

namespace Pelnix {
namespace {

// Writes "$type" ahead of the packet's members, in the same JSON object. It refers to the packet
// without copying it, so it must not outlive it.
struct TaggedPacket {
  static void Describe(const TaggedPacket& self, Json::Writer& member) {
    member("$type", QString("pelJsonPacket"));
    PelJsonPacket::Describe(self.packet, member);
  }

  const PelJsonPacket& packet;
};

}  // namespace

PelJsonPacket::PelJsonPacket(QString messageId, QString toRoute, std::optional<QByteArray> body,
                             QString responseId)
    : messageId(std::move(messageId)),
      toRoute(std::move(toRoute)),
      body(std::move(body)),
      responseId(std::move(responseId)) {}

PelJsonPacket PelJsonPacket::Create(const QString& packetJson) {
  return Json::Read<PelJsonPacket>(Json::Parse(packetJson));
}

std::optional<PelJsonPacket> PelJsonPacket::TryCreate(const QString& packetJson) {
  return Json::TryRead<PelJsonPacket>(packetJson);
}

PelJsonPacket& PelJsonPacket::WithBodyJson(const QString& json) {
  body = json.toUtf8();
  return *this;
}

PelJsonPacket& PelJsonPacket::WithMessageId(const QString& id) {
  messageId = id;
  return *this;
}

PelJsonPacket& PelJsonPacket::ResponseTo(const QString& id) {
  responseId = id;
  return *this;
}

PelJsonPacket& PelJsonPacket::To(const QString& route) {
  toRoute = route;
  return *this;
}

QString PelJsonPacket::ToJson() const { return Json::Write(*this); }

QString PelJsonPacket::ToTaggedJson() const { return Json::Write(TaggedPacket{*this}); }

}  // namespace Pelnix
