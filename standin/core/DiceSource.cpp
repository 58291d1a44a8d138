#include "standin/core/DiceSource.h"

#include <openssl/evp.h>

#include <QUuid>
#include <memory>
#include <stdexcept>

namespace standin {

int DiceSource::Roll() {
  if (scripted.empty()) return faces.bounded(1, 7);
  const int value = scripted.front();
  scripted.pop_front();
  return value;
}

QString DiceSource::Encipher(int value) const {
  const auto bytes = [](const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.data());
  };
  const QByteArray iv = QUuid::createUuid().toRfc4122();
  const QByteArray plain = QByteArray::number(value);
  QByteArray block(16, 0);  // any int's digits fit in one
  auto* out = reinterpret_cast<unsigned char*>(block.data());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               &EVP_CIPHER_CTX_free);
  int written = 0;
  if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytes(key.toUtf8()), bytes(iv)) ||
      !EVP_EncryptUpdate(cipher.get(), out, &written, bytes(plain), static_cast<int>(plain.size())) ||
      !EVP_EncryptFinal_ex(cipher.get(), out + written, &written))
    throw std::runtime_error("cannot encipher a die");
  return (iv + block).toBase64(QByteArray::OmitTrailingEquals);
}

}  // namespace standin
