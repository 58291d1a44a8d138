/*
 * Keeps setting rows in one hash under type and key joined by "_", as text that is converted at
 * each read. Getters with a fallback use it only when the row is missing; a row that is present
 * but malformed still throws in the integer and switch getters. Initialize replaces the whole set
 * and raises SettingReceived, whereas Add changes one row without an event.
 */
#include "app/settings/Settings.h"

#include "platform/runtime/Errors.h"

namespace {

Failure NotAnInteger(const QString& type, const QString& key) {
  return Failure(QString("setting %1 is not an integer").arg(Settings::TypeKey(type, key)));
}

}  // namespace

Setting Setting::New(const SFSObject& data) {
  return {data.GetUtfString("type"), data.GetUtfString("key"), data.GetUtfString("value")};
}

// "12" gives 12, while "12.5", an empty text or a number beyond the range of int gives the
// fallback.
int Setting::GetInt(int fallback) const {
  bool isNumber = false;
  const int number = value.toInt(&isNumber);
  return isNumber ? number : fallback;
}

void Settings::Initialize(const SFSArray& rows) {
  // Reads every row before the old ones are cleared, so an error thrown on the way leaves the old
  // settings in place.
  const auto settings = rows.Map(&Setting::New);
  settingMap.clear();
  for (const Setting& setting : settings) Add(setting);
  SettingReceived.Raise();
}

// A second row with the same type and key replaces the first.
void Settings::Add(const Setting& setting) { settingMap.insert(TypeKey(setting), setting); }

bool Settings::Has(const QString& type, const QString& key) const {
  return settingMap.contains(TypeKey(type, key));
}

std::optional<Setting> Settings::Get(const QString& type, const QString& key) const {
  if (!Has(type, key)) return std::nullopt;
  return settingMap.value(TypeKey(type, key));
}

QString Settings::GetString(const QString& type, const QString& key) const {
  const auto setting = Get(type, key);
  if (!setting) throw Failure(QString("setting %1 is missing").arg(TypeKey(type, key)));
  return setting->value;
}

QString Settings::GetString(const QString& type, const QString& key, const QString& fallback) const {
  return Has(type, key) ? GetString(type, key) : fallback;
}

int Settings::GetInt(const QString& type, const QString& key) const {
  bool isNumber = false;
  const int number = GetString(type, key).toInt(&isNumber);
  if (!isNumber) throw NotAnInteger(type, key);
  return number;
}

int Settings::GetInt(const QString& type, const QString& key, int fallback) const {
  return Has(type, key) ? GetInt(type, key) : fallback;
}

qint64 Settings::GetLong(const QString& type, const QString& key) const {
  bool isNumber = false;
  // Takes what an int cannot hold: "3000000000" is read here but makes GetInt throw.
  const qint64 number = GetString(type, key).toLongLong(&isNumber);
  if (!isNumber) throw NotAnInteger(type, key);
  return number;
}

qint64 Settings::GetLong(const QString& type, const QString& key, qint64 fallback) const {
  return Has(type, key) ? GetLong(type, key) : fallback;
}

// "2" counts as on, but "true" throws, being no integer.
bool Settings::GetBool(const QString& type, const QString& key) const { return GetInt(type, key) != 0; }

bool Settings::GetBool(const QString& type, const QString& key, bool fallback) const {
  return Has(type, key) ? GetBool(type, key) : fallback;
}

int SettingExtension::GetHintMaxLevel(const Settings& settings) {
  return settings.GetInt("SettingDialog", "hintMaxLevel", 5);
}
