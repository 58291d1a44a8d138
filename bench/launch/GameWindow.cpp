#include <QGuiApplication>
#include <QQuickWindow>

#include "Milestone.h"
#include "app/config/BuildSetting.h"
#include "app/scenes/SceneLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/DataFolder.h"

// Starts as `dornel` does, on the real clock but without the keychain and the speakers, and ends at the menu.
// Its arguments are a settings file and a data folder.
int main(int argc, char** argv) {
  if (argc != 3) return EXIT_FAILURE;
  Stage::PrepareProcess();
  const QGuiApplication application(argc, argv);
  BuildSetting::Instance() = BuildSetting::FromFile(argv[1]);
  DataFolder::Set(argv[2]);
  Stage stage;
  const FrameLoop frames;
  QObject::connect(&stage.Window(), &QQuickWindow::frameSwapped, [drawn = false]() mutable {
    // The black window before the root scene does not count.
    if (Scenes::Active() && !std::exchange(drawn, true)) ReportMilestone("frame");
    if (!Scenes::Find(NameOf(SceneName::Menu)) || Shared<SceneLoader>().IsBusy()) return;
    ReportMilestone("home");
    QCoreApplication::exit();
  });
  Shared<SceneLoader>().ReloadGame();
  return QGuiApplication::exec();
}
