#pragma once

#include <QByteArray>

// A key has 16, 24 or 32 bytes. A bad key, or data that was not made with it, throws a Failure.
namespace Aes {

constexpr int blockSize = 16;

bool IsKeySize(qsizetype bytes);
QByteArray RandomBytes(int count);

// CBC with PKCS#7 padding.
QByteArray EncryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain);
QByteArray DecryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher);

// GCM: a fresh nonce, the ciphertext and the tag.
QByteArray Seal(const QByteArray& key, const QByteArray& plain);
QByteArray Unseal(const QByteArray& key, const QByteArray& sealed);

}  // namespace Aes
