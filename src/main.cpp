#include <QGuiApplication>

#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Stage.h"

int main(int argc, char** argv) {
  Stage::PrepareProcess();
  const QGuiApplication application(argc, argv);
  Stage stage;
  Application::QuitRequested.Subscribe(&stage, [] { QCoreApplication::quit(); });
  const FrameLoop frames;
  Scenes::LoadSingle("Awake");
  return QGuiApplication::exec();
}
