#pragma once

#include <QString>

// Small values that stay on the device. A change reaches the disk at once.
namespace Preferences {

bool HasKey(const QString& key);
// Empty or 0 for a missing key.
QString GetString(const QString& key);
int GetInt(const QString& key);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void DeleteKey(const QString& key);

}  // namespace Preferences
