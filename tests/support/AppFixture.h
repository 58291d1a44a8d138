#pragma once

#include "Journey.h"
#include "StageFixture.h"

// For tests of components that need the player, the catalogues and the pictures: the app, logged in, with
// no scene but its root.
class AppFixture : public Journey {
 protected:
  void Start() {
    StartAtMenu();
    const Task unloading = Shared<SceneLoader>().UnloadScene(SceneName::Menu);
    WaitUntil("the menu is gone", [&] { return unloading.IsFinished(); });
  }

  template <class T = QQuickItem>
  T* Show(const QString& qml) {
    return Instantiate<T>(CompileQml(qml), &Stage::Current().Canvas());
  }
};
