/*
 * Starts the game in two stages. The arguments are read first under a short-lived
 * QCoreApplication, which fills BuildSetting and DataFolder. Play then builds the real
 * QGuiApplication, the stage and the device services, loads the game and runs the event loop until
 * a quit is requested.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTextStream>

#include "app/config/BuildSetting.h"
#include "app/scenes/SceneLoader.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/notifications/Notifications.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/AccountStore.h"
#include "platform/storage/DataFolder.h"

namespace {

// Needs no display, so that a bad file is named even where there is none.
void ReadArguments(int argc, char** argv) {
  // Gone when this function returns, since Qt allows one application object at a time and Play
  // makes its own.
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Dornel, the six-dice game.");
  parser.addHelpOption();
  parser.addOptions({{"settings", "Replace the build's settings with those in <file>.", "file"},
                     {"data-dir", "Keep the player's data and the downloaded content in <dir>.", "dir"}});
  // Ends the process itself on --help or an unknown option, so nothing below runs then.
  parser.process(application);
  BuildSetting::Instance() = parser.isSet("settings") ? BuildSetting::FromFile(parser.value("settings"))
                                                      : BuildSetting::FromJson({});
  DataFolder::Set(parser.isSet("data-dir")
                      ? parser.value("data-dir")
                      : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// Needs DataFolder already set, because its path is part of the keychain name.
void UseThisMachine() {
  // Each data folder has an account of its own.
  Shared<AccountStore>().Use(Keychain::OfThisMachine("Dornel " + DataFolder::Path()));
  Audio::UseOutputDevice();
  Device::UseBrowser();
  Device::UseScreen();
  Notifications::UseDesktop();
}

int Play(int argc, char** argv) {
  Stage::PrepareProcess();
  const QGuiApplication application(argc, argv);
  // Made after the application, as a window needs one, and so destroyed before it.
  Stage stage;
  stage.Window().setIcon(QIcon(":/assets/art/brand/app_icon.svg"));
  UseThisMachine();
  Application::QuitRequested.Subscribe(&stage, [] { QCoreApplication::quit(); });
  const FrameLoop frames;
  Shared<SceneLoader>().ReloadGame();
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before ReadArguments because AppDataLocation, the default data folder, contains the
  // application name.
  QCoreApplication::setApplicationName("dornel");
  try {
    ReadArguments(argc, argv);
    return Play(argc, argv);
  } catch (const std::exception& error) {
    QTextStream(stderr) << "dornel: " << error.what() << Qt::endl;
    return EXIT_FAILURE;
  }
}
