#include <QGuiApplication>

#include "Script.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Stage.h"

int main(int argc, char** argv) {
  Driver::PrepareProcess();
  const QGuiApplication application(argc, argv);
  const Stage stage;
  Scenes::LoadSingle("Awake");
  Driver driver;
  QTextStream script(stdin);
  QTextStream output(stdout);
  return Guarded([&] { PlayScript(driver, script, output); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
