#pragma once

#include "Driver.h"
#include "Watch.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Templates.h"

// QtQuick and all our modules are imported.
QQmlComponent* CompileQml(const QString& qml);

// For tests of components: an empty stage, and the driver's verbs.
class StageFixture : public testing::Test, public Driver, public Owner {
 protected:
  using Driver::Run;

  // Puts a piece of QML on the canvas.
  template <class T = QQuickItem>
  T* Show(const QString& qml) {
    return Instantiate<T>(CompileQml(qml), &stage.Canvas());
  }

  Stage stage;
};
