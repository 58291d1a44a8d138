/*
 * Stores each record in the keychain, or in a sealed file when there is none. Write leaves a mark
 * for a keychain record, by which Read tells a record out of reach from one that never existed.
 */
#include "platform/storage/AccountStore.h"

#include "platform/crypto/Aes.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr auto keyFile = "sealing.key";
constexpr int keySize = 32;

QString SealedFile(const QString& name) { return name + ".sealed"; }

// Tells a later start without the keychain service that the record exists all the same.
QString KeychainMark(const QString& name) { return name + ".in-keychain"; }

}  // namespace

std::optional<QByteArray> AccountStore::Read(const QString& name) const {
  // Looked at first, with a keychain or without, so a record sealed before the keychain came is
  // still found.
  if (const auto sealed = DataFolder::Read(SealedFile(name)))
    return Aes::Unseal(Require(DataFolder::Read(keyFile), "the key of the sealed account"), *sealed);
  if (keychain) return keychain->Read(name);
  if (DataFolder::Read(KeychainMark(name)))
    throw Failure("the account is in a keychain that is out of reach");
  return std::nullopt;
}

void AccountStore::Write(const QString& name, const QByteArray& record) {
  if (!keychain) return DataFolder::Write(SealedFile(name), Aes::Seal(SealingKey(), record));
  keychain->Write(name, record);
  DataFolder::Write(KeychainMark(name), {});
  // Last, so that a failure before it leaves the sealed record in place.
  DataFolder::Remove(SealedFile(name));
}

QByteArray AccountStore::SealingKey() {
  // One key serves all sealed files; a new one would leave the earlier ones unreadable.
  if (const auto key = DataFolder::Read(keyFile)) return *key;
  Log::Warning("No keychain service: the account is sealed in the data folder instead");
  QByteArray key = Aes::RandomBytes(keySize);
  DataFolder::Write(keyFile, key);
  return key;
}
