/*
 * Adapts the asynchronous jobs of QtKeychain to the blocking Keychain interface. OfThisMachine
 * first asks the session bus for a secret service, and each Read or Write then makes a job that
 * Run starts and waits for.
 */
#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include "platform/runtime/Errors.h"
#include "platform/storage/AccountStore.h"

namespace {

// Asked of the bus, since the library reports a missing service like any other failure.
bool ServiceExists() {
  const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  if (!bus) return false;
  // A service that is not running yet but that the bus can start counts too.
  const QStringList names = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
  return names.contains("org.freedesktop.secrets") || names.contains("org.kde.kwalletd5");
}

void Run(QKeychain::Job& job, const QString& name) {
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  // The job lives on the caller's stack and its error is read after it finishes, so it must not
  // delete itself.
  job.setAutoDelete(false);
  job.setKey(name);
  job.start();
  // Timers and sockets go on while this waits, so other code may run before it returns; user input
  // is held back.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
    throw Failure("keychain: " + job.errorString());
}

class MachineKeychain : public Keychain {
 public:
  explicit MachineKeychain(QString service) : service(std::move(service)) {}

  std::optional<QByteArray> Read(const QString& name) override {
    QKeychain::ReadPasswordJob job(service);
    Run(job, name);
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    return job.binaryData();
  }

  void Write(const QString& name, const QByteArray& secret) override {
    QKeychain::WritePasswordJob job(service);
    job.setBinaryData(secret);
    Run(job, name);
  }

 private:
  QString service;
};

}  // namespace

std::unique_ptr<Keychain> Keychain::OfThisMachine(const QString& service) {
  if (!ServiceExists()) return nullptr;
  return std::make_unique<MachineKeychain>(service);
}
