#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// The desktop's own store of secrets. What cannot be done throws a Failure.
class Keychain {
 public:
  // None on a machine without a keychain service. `service` keeps its entries apart from all others.
  static std::unique_ptr<Keychain> OfThisMachine(const QString& service);

  virtual ~Keychain() = default;
  virtual std::optional<QByteArray> Read(const QString& name) = 0;
  virtual void Write(const QString& name, const QByteArray& secret) = 0;
};

// Protected storage: the keychain if it is given one, else sealed files in the data folder. Use it Shared.
class AccountStore {
 public:
  void Use(std::unique_ptr<Keychain> machineKeychain) { keychain = std::move(machineKeychain); }

  // None only when nothing was ever stored: a record that cannot be read just now throws a Failure.
  std::optional<QByteArray> Read(const QString& name) const;
  void Write(const QString& name, const QByteArray& record);

 private:
  QByteArray SealingKey();

  std::unique_ptr<Keychain> keychain;
};
