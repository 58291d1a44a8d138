#pragma once

#include <QString>

// Deciphers the next values that the server sends ahead with its dice.
namespace DeCryptorManager {

void SetKey(const QString& key);
// Throws on any failure: there is no substitute value.
int Decrypt(const QString& encryptedText);
bool IsValidBase64(const QString& text);

}  // namespace DeCryptorManager
