#pragma once

#include "platform/sfs/SFSObject.h"

// The envelope of every frame, and the protocol's numbers.
struct SFSMessage {
  enum class Action : qint16 {
    Handshake = 0,
    Login = 1,
    Logout = 2,
    Extension = 13,
    ManualDisconnection = 26,
    Disconnected = 1005,
  };
  enum class LoginError : qint16 { NoSuchZone = 1, UnknownUser = 2, WrongPassword = 3 };
  enum class DisconnectReason : qint8 { Idle = 0, Kick = 1, Ban = 2 };

  // None for a well-formed message that is not one of the actions above.
  static std::optional<SFSMessage> FromSFSObject(const SFSObject& object);
  SFSObject ToSFSObject() const;

  // What a login sends in place of the password.
  static QString PasswordProof(const QString& sessionToken, const QString& password);

  Action action;
  SFSObject params;
};
