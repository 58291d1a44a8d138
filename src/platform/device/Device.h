#pragma once

#include <QString>

#include "platform/runtime/Event.h"

// The device that the app runs on, and the app as the device knows it.
namespace Device {

inline Event<QString> UrlOpened;
inline Event<int> Vibrated;

QString BundleId();
QString Version();
// The same at every start with the same data folder.
QString UniqueId();
// The time zone's offset from UTC without daylight saving.
int StandardOffsetMinutes();

// Until this is called, addresses are only announced.
void UseBrowser();
// Only web addresses reach the browser. Never logged: an address may carry a token.
void OpenUrl(const QString& url);
void Vibrate(int milliseconds);

// Until this is called, keeping the screen on is only announced.
void UseScreen();
// Neither dims nor sleeps the screen while the app runs; asked once for the app's life.
void KeepScreenOn();
bool KeepsScreenOn();

}  // namespace Device
