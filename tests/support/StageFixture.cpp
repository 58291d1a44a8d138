/*
 * Compiles a piece of QML against the current stage's engine and throws the compiler's message if
 * it fails.
 */
#include "StageFixture.h"

QQmlComponent* CompileQml(const QString& qml) {
  QQmlEngine& engine = Stage::Current().Engine();
  QString imports = "import QtQuick;";
  for (const QString& module : QDir(":/qt/qml/Dornel").entryList(QDir::Dirs)) {
    imports += QString("import Dornel.%1;").arg(module);
  }
  // The engine is also the parent, so it deletes the component.
  auto* source = new QQmlComponent(&engine, &engine);
  source->setData((imports + qml).toUtf8(), QUrl("qrc:/test.qml"));
  if (source->isError()) throw Failure(source->errorString());
  return source;
}
