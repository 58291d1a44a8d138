#include "platform/sfs/SFSMessage.h"

#include <QCryptographicHash>

namespace {

qint8 ControllerOf(SFSMessage::Action action) { return action == SFSMessage::Action::Extension ? 1 : 0; }

}  // namespace

std::optional<SFSMessage> SFSMessage::FromSFSObject(const SFSObject& object) {
  const auto controller = object.FindByte("c");
  const auto number = object.FindShort("a");
  if (!controller || !number) throw SFSCodecError("a message without controller or action");
  const Action action{*number};
  switch (action) {
    case Action::Handshake:
    case Action::Login:
    case Action::Logout:
    case Action::Extension:
    case Action::ManualDisconnection:
    case Action::Disconnected:
      if (*controller == ControllerOf(action)) return SFSMessage{action, object.GetSFSObject("p")};
  }
  return std::nullopt;
}

SFSObject SFSMessage::ToSFSObject() const {
  return SFSObject()
      .PutByte("c", ControllerOf(action))
      .PutShort("a", static_cast<qint16>(action))
      .PutSFSObject("p", params);
}

QString SFSMessage::PasswordProof(const QString& sessionToken, const QString& password) {
  if (password.isEmpty()) return {};
  return QCryptographicHash::hash((sessionToken + password).toUtf8(), QCryptographicHash::Md5).toHex();
}
