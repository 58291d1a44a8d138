/*
 * Keeps the preferences as one JSON object in memory, read from disk at first use and shared by
 * every function here. Each change goes through PreferenceFile::Set, which writes the whole file
 * again.
 */
#include "platform/storage/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr auto fileName = "preferences.json";

// Nothing here is worth stopping the game for, so a disk error is only logged.
struct PreferenceFile {
  PreferenceFile() {
    try {
      // A file that does not parse gives an empty object.
      values = QJsonDocument::fromJson(DataFolder::Read(fileName).value_or("")).object();
    } catch (const Failure& failure) {
      Log::Error(failure.what());
    }
  }

  // An undefined value removes the key.
  void Set(const QString& key, const QJsonValue& value) {
    // Saves a disk write. It also ends the deletion of a missing key, whose value is undefined
    // already.
    if (values.value(key) == value) return;
    values.insert(key, value);
    try {
      // The new value is in memory by now and holds for this run even if the write fails.
      DataFolder::Write(fileName, QJsonDocument(values).toJson());
    } catch (const Failure& failure) {
      Log::Error(failure.what());
    }
  }

  QJsonObject values;
};

PreferenceFile& File() { return Shared<PreferenceFile>(); }

}  // namespace

bool Preferences::HasKey(const QString& key) { return File().values.contains(key); }

QString Preferences::GetString(const QString& key) { return File().values.value(key).toString(); }

int Preferences::GetInt(const QString& key) { return File().values.value(key).toInt(); }

void Preferences::SetString(const QString& key, const QString& value) { File().Set(key, value); }

void Preferences::SetInt(const QString& key, int value) { File().Set(key, value); }

void Preferences::DeleteKey(const QString& key) { File().Set(key, QJsonValue::Undefined); }
