#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "Milestone.h"

// The least that a Qt Quick program can do before its first frame.
int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
  const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) return EXIT_FAILURE;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] {
    ReportMilestone("frame");
    QCoreApplication::exit();
  });
  return QGuiApplication::exec();
}
