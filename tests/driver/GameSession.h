#pragma once

#include <QTemporaryDir>

#include "Driver.h"
#include "platform/runtime/Stage.h"
#include "standin/StandIn.h"

// A device with the whole app on it. Its data folder outlasts the app's lives; the machine's keychain,
// speakers and browser are never touched.
class GameSession : public Driver, public Owner {
 public:
  struct Options {
    // Without one the session has a stand-in of its own.
    QString settingsFile = {};
    // Without one, a temporary folder.
    QString dataDir = {};
    quint32 seed = 1;
    QSize windowSize = defaultWindowSize;
  };

  static constexpr QSize defaultWindowSize{540, 960};
  // Reads "WIDTHxHEIGHT", as in 540x1200; throws a Failure for anything else.
  static QSize ReadWindowSize(const QString& text);

  // The app is not launched yet, but its local data, preferences and BuildSetting can be prepared.
  explicit GameSession(const Options& options);

  void Launch();
  // Each ends the app's life and leaves the device ready for the next Launch. Only Quit lets the app save.
  void Quit();
  void Kill();
  void Restart();

  standin::StandIn& Backend() { return Require(standIn, "the stand-in"); }
  bool HasBackend() const { return standIn.has_value(); }
  const QString& DataDir() const { return dataDir; }

  // The app has asked to end since it was launched.
  bool quitRequested = false;

 private:
  void PowerOn();

  std::optional<QTemporaryDir> temporaryDir;
  QString dataDir;
  QString settingsFile;
  QSize windowSize;
  std::optional<standin::StandIn> standIn;
  std::optional<Stage> stage;
};
