/*
 * Answers questions about the device and app, and carries out requests to open a page, keep the
 * screen on or vibrate. Page and screen requests reach the desktop only after UseBrowser or
 * UseScreen has set a shared flag; without it they are still announced, by an event or in the log.
 * Vibrating has no desktop counterpart here and is only logged and raised as an event.
 */
#include "platform/device/Device.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDesktopServices>
#include <QTimeZone>
#include <QUrl>

#include "platform/crypto/Aes.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/storage/DataFolder.h"

namespace {

struct Browser {
  bool inUse = false;
};

struct Screen {
  bool inUse = false;
  bool keptOn = false;
};

// The desktop lifts the inhibition by itself when the app leaves the session bus.
void InhibitScreenSaver() {
  QDBusMessage inhibit =
      QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                     "org.freedesktop.ScreenSaver", "Inhibit");
  inhibit << QCoreApplication::applicationName() << QString("A game is being played");
  // Sending does not wait for a reply, so success means only that the message was queued.
  if (!QDBusConnection::sessionBus().send(inhibit))
    Log::Warning("The screen may dim: there is no session bus");
}

}  // namespace

QString Device::BundleId() { return DORNEL_BUNDLE_ID; }

QString Device::Version() { return DORNEL_VERSION; }

QString Device::UniqueId() {
  constexpr auto fileName = "device.id";
  // A stored id wins; a new one is made only when there is none to read, and is written at once so
  // that the next call finds it.
  if (const auto stored = DataFolder::Read(fileName)) return *stored;
  // 16 random bytes become 32 hex digits.
  const QByteArray id = Aes::RandomBytes(16).toHex();
  DataFolder::Write(fileName, id);
  return id;
}

int Device::StandardOffsetMinutes() {
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(ToUnixMillis(Clock::DeviceNow()));
  // Qt gives seconds: 12600 become 210 minutes. The current time is passed because a zone's
  // standard offset can change over the years.
  return QTimeZone::systemTimeZone().standardTimeOffset(now) / 60;
}

void Device::UseBrowser() { Shared<Browser>().inUse = true; }

void Device::OpenUrl(const QString& url) {
  // Addresses come from servers and pages, and the desktop would as readily start a local file.
  const QUrl address(url);
  if (address.scheme() != "http" && address.scheme() != "https") {
    Log::Warning("Refused to open an address that is no web page");
    return;
  }
  // Qt names the address in a warning where no browser can be started.
  Log::ConcealAddress(url);
  if (Shared<Browser>().inUse && !QDesktopServices::openUrl(address))
    Log::Warning("No browser opened the page");
  // Raised even when no browser is in use or none could be started.
  UrlOpened.Raise(url);
}

void Device::UseScreen() { Shared<Screen>().inUse = true; }

void Device::KeepScreenOn() {
  Screen& screen = Shared<Screen>();
  // Sets the flag and returns its former value, so later calls end here. UseScreen must therefore
  // come before the first call, or the desktop is not asked.
  if (std::exchange(screen.keptOn, true)) return;
  Log::Info("[Device] keeps the screen on");
  if (screen.inUse) InhibitScreenSaver();
}

bool Device::KeepsScreenOn() { return Shared<Screen>().keptOn; }

void Device::Vibrate(int milliseconds) {
  Log::Info(QString("[Device] vibrates for %1 ms").arg(milliseconds));
  Vibrated.Raise(milliseconds);
}
