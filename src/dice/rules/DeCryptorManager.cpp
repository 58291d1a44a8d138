/*
 * Turns an enciphered die value into an integer: Base64 text to bytes, bytes through AES-CBC, and
 * the plain text through a strict parser. SetKey has to come before Decrypt, because both use one
 * shared key. A failed step throws instead of yielding a number.
 */
#include "dice/rules/DeCryptorManager.h"

#include <charconv>

#include "platform/crypto/Aes.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

struct DieKey {
  QByteArray SECRET_KEY;
};

QByteArray::FromBase64Result Decode(const QString& text) {
  // With this option a foreign character fails the decoding; by default Qt would skip it.
  return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

int ParseInteger(const QByteArray& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars stops at the first character that does not fit, so "4x" would pass as 4 without the
  // check of the end.
  if (error == std::errc() && end == text.end()) return number;

  const QString message =
      error == std::errc::result_out_of_range
          ? "Decrypted text is too large or small to fit in an integer: it needs more than 32 bits"
          : "Failed to parse decrypted text as an integer: it is not a decimal number";
  Log::Error(message);
  throw Failure(message);
}

}  // namespace

void DeCryptorManager::SetKey(const QString& key) {
  Shared<DieKey>().SECRET_KEY = key.toUtf8();
  Log::Info("Key has been set");
}

int DeCryptorManager::Decrypt(const QString& encryptedText) {
  // The server may leave the padding out.
  const QString padded = encryptedText.leftJustified((encryptedText.size() + 3) / 4 * 4, '=');
  if (!IsValidBase64(padded)) throw Failure("The input string is not a valid Base64 string.");

  const QByteArray bytes = *Decode(padded);
  // The first block is the initialization vector, and at least one byte must follow it.
  if (bytes.size() <= Aes::blockSize) throw Failure("The enciphered die value is too short");
  const QByteArray& key = Shared<DieKey>().SECRET_KEY;
  return ParseInteger(
      Aes::DecryptCbc(key, bytes.first(Aes::blockSize), bytes.sliced(Aes::blockSize)).trimmed());
}

bool DeCryptorManager::IsValidBase64(const QString& text) {
  return text.size() % 4 == 0 && static_cast<bool>(Decode(text));
}
