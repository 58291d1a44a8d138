#pragma once

#include "platform/runtime/Component.h"
#include "platform/sfs/SFSObject.h"

class User;

// The device's own flags, kept in one file, and the account record, kept in protected storage.
// The component loads the file with the root scene and saves it at every pause and at its end.
class LocalData : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // A change reaches the disk with the next save.
  static SFSObject& Map();
  static QString FilePath();

  static void Load();
  static void Save();
  // Deletes the file; the map stays as it is.
  static void Clear();

  // Both throw when the protected storage is out of reach.
  static void SaveUser(SFSObject record);
  static bool LoadUser(User& user);

  // Turns the hints off for a player who has outgrown them.
  static void ChangeSetting();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};
