#pragma once

#include <optional>
#include <vector>

#include "platform/sfs/SFSObject.h"

namespace standin {

// One item of a price or reward list.
struct Item {
  SFSObject ToSFSObject() const;

  int resourceId = 0;
  int amount = 0;         // negative for a cost
  qint64 durationMs = 0;  // above 0 for a resource granted for a time
};

// Everything that is the same for all players, read from the files of catalogue/ (see its README).
// A table is an array of rows in any of the three sections. A failed lookup throws Refusal.
class Catalogue {
 public:
  explicit Catalogue(const QString& directory);

  std::vector<SFSObject> Rows(const QString& table) const;
  std::optional<SFSObject> FindRow(const QString& table, int value, const QString& key = "id") const;
  SFSObject Row(const QString& table, int value, const QString& key = "id") const;

  int ResourceId(const QString& name) const;
  std::vector<Item> List(int listId) const;
  int LevelAt(int xp) const;
  QString Setting(const QString& type, const QString& key) const;

  // Edits reach a client with its next login.
  void SetRows(const QString& table, const std::vector<SFSObject>& rows);
  void AddRow(const QString& table, const SFSObject& row);
  // Puts the keys of `changes` into the row; a null value removes its key.
  void EditRow(const QString& table, int id, const SFSObject& changes);
  void SetList(int listId, const std::vector<Item>& items);
  void SetSetting(const QString& type, const QString& key, const QString& value);
  void RemoveSetting(const QString& type, const QString& key);

  static SFSObject SettingRow(const QString& type, const QString& key, const QString& value);

  SFSObject commonData;  // sent as the login payload's "common_data"
  SFSObject userData;    // the start of every player's "user_data"
  SFSObject serverData;  // never sent

 private:
  void AddSettings(const SFSObject& settings);
  void AddLists(const SFSObject& lists);
};

}  // namespace standin
