#pragma once

#include <QHash>
#include <optional>

#include "platform/runtime/Event.h"
#include "platform/sfs/SFSObject.h"

// One tunable that the server controls.
struct Setting {
  static Setting New(const SFSObject& data);

  // `fallback` when the value is no integer.
  int GetInt(int fallback) const;

  QString type;
  QString key;
  QString value;
};

// Setting rows by type and key. The game's are Shared<Settings>(), the player's User::userSettings.
// A getter without a default throws for a missing row, and every integer getter for a malformed one.
class Settings {
 public:
  void Initialize(const SFSArray& rows);
  void Add(const Setting& setting);

  static QString TypeKey(const Setting& setting) { return TypeKey(setting.type, setting.key); }
  static QString TypeKey(const QString& type, const QString& key) { return type + '_' + key; }

  bool Has(const QString& type, const QString& key) const;
  std::optional<Setting> Get(const QString& type, const QString& key) const;

  QString GetString(const QString& type, const QString& key) const;
  QString GetString(const QString& type, const QString& key, const QString& fallback) const;
  int GetInt(const QString& type, const QString& key) const;
  int GetInt(const QString& type, const QString& key, int fallback) const;
  qint64 GetLong(const QString& type, const QString& key) const;
  qint64 GetLong(const QString& type, const QString& key, qint64 fallback) const;
  // Switches are integers: any but 0 is on.
  bool GetBool(const QString& type, const QString& key) const;
  bool GetBool(const QString& type, const QString& key, bool fallback) const;

  Event<> SettingReceived;

 private:
  QHash<QString, Setting> settingMap;
};

namespace SettingExtension {

// Above this level the dice hints switch themselves off.
int GetHintMaxLevel(const Settings& settings);

}  // namespace SettingExtension
