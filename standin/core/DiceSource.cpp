/*
 * Rolls scripted faces first, then seeded ones, and enciphers a value for the client.
 */
#include "standin/core/DiceSource.h"

#include <QUuid>

#include "platform/crypto/Aes.h"

namespace standin {

int DiceSource::Roll() {
  if (scripted.empty()) return faces.bounded(1, 7);
  const int value = scripted.front();
  scripted.pop_front();
  return value;
}

QString DiceSource::Encipher(int value) const {
  // The IV goes in front of the ciphertext, as decryption needs it.
  const QByteArray iv = QUuid::createUuid().toRfc4122();
  return (iv + Aes::EncryptCbc(key.toUtf8(), iv, QByteArray::number(value)))
      .toBase64(QByteArray::OmitTrailingEquals);
}

}  // namespace standin
