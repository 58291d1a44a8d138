/*
 * Encrypts and decrypts byte arrays through OpenSSL, in CBC or in GCM. Each operation builds a
 * Cipher for one key, mode and direction and runs it once over the whole input; a failed step
 * throws. Seal packs nonce, ciphertext and tag into one array, and Unseal takes them apart by
 * their fixed sizes, so both must agree on that layout.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/runtime/Errors.h"

namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;

// The order matters: cast to int, these are the 0 and 1 that OpenSSL takes for decrypting and
// encrypting.
enum class Direction { Decrypt, Encrypt };

const uchar* Bytes(const QByteArray& data) { return reinterpret_cast<const uchar*>(data.constData()); }
uchar* Writable(QByteArray& data) { return reinterpret_cast<uchar*>(data.data()); }

void Check(int result) {
  if (result != 1) throw Failure("AES: the data does not fit the key");
}

class Cipher {
 public:
  Cipher(const char* mode, Direction direction, const QByteArray& key, const QByteArray& iv) {
    if (!Aes::IsKeySize(key.size())) throw Failure("AES: a key has 16, 24 or 32 bytes");
    // A key of 32 bytes in cbc mode gives aes-256-cbc.
    const QByteArray name = "aes-" + QByteArray::number(key.size() * 8) + '-' + mode;
    const EVP_CIPHER* algorithm = EVP_get_cipherbyname(name.constData());
    // OpenSSL reads as many bytes as the mode needs without knowing the array's size: 16 for CBC,
    // 12 for GCM.
    if (iv.size() != EVP_CIPHER_iv_length(algorithm))
      throw Failure("AES: the initialisation vector is cut short");
    Check(EVP_CipherInit_ex(context.get(), algorithm, nullptr, Bytes(key), Bytes(iv),
                            static_cast<int>(direction)));
  }

  QByteArray Run(const QByteArray& input) {
    // Padding can add up to a block: 16 bytes of plain text become 32 in CBC.
    QByteArray output(input.size() + Aes::blockSize, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input),
                           static_cast<int>(input.size())));
    // Decrypting, this step checks the CBC padding or the GCM tag, and throws before any output is
    // returned.
    Check(EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail));
    return output.left(body + tail);
  }

  // Valid only after Run, since the tag is complete once the final step is done.
  QByteArray Tag() {
    QByteArray tag(tagSize, '\0');
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return tag;
  }

  // Must come before Run, whose final step compares the tag. Taken by value because OpenSSL wants
  // a pointer to writable bytes.
  void ExpectTag(QByteArray tag) {
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(),
                                                                     EVP_CIPHER_CTX_free};
};

}  // namespace

bool Aes::IsKeySize(qsizetype bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

QByteArray Aes::RandomBytes(int count) {
  QByteArray bytes(count, '\0');
  if (RAND_bytes(Writable(bytes), count) != 1) throw Failure("no random bytes to be had");
  return bytes;
}

QByteArray Aes::EncryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain) {
  return Cipher("cbc", Direction::Encrypt, key, iv).Run(plain);
}

QByteArray Aes::DecryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher) {
  return Cipher("cbc", Direction::Decrypt, key, iv).Run(cipher);
}

QByteArray Aes::Seal(const QByteArray& key, const QByteArray& plain) {
  const QByteArray nonce = RandomBytes(nonceSize);
  Cipher cipher("gcm", Direction::Encrypt, key, nonce);
  const QByteArray body = cipher.Run(plain);
  return nonce + body + cipher.Tag();
}

QByteArray Aes::Unseal(const QByteArray& key, const QByteArray& sealed) {
  // An empty text seals to exactly 12 + 16 = 28 bytes, so that length is still accepted.
  if (sealed.size() < nonceSize + tagSize) throw Failure("AES: the sealed data is cut short");
  Cipher cipher("gcm", Direction::Decrypt, key, sealed.first(nonceSize));
  cipher.ExpectTag(sealed.last(tagSize));
  // Of 33 sealed bytes, 21 remain after the nonce and 5 after the tag is cut off.
  return cipher.Run(sealed.sliced(nonceSize).chopped(tagSize));
}
