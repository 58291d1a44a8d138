#pragma once

#include "platform/runtime/Component.h"

// Root of a scene's template. The scene "Menu" is the file MenuScene.qml.
class Scene : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, sceneName, {})
};

// The first scene loaded is the root. Of the others only the active one takes taps, and it is drawn on top.
// Loads and unloads happen in the next frame.
namespace Scenes {

inline Event<Scene*> Loaded;
inline Event<QString> Unloaded;
inline Event<> ActiveChanged;

// Unloads every scene first, and cancels the loads under way.
Task LoadSingle(const QString& name);
Task LoadAdditive(const QString& name);
// The newest remaining scene becomes active if this one was.
Task Unload(Scene* scene);
void UnloadAll();

// None when no such scene is loaded.
Scene* Find(const QString& name);
Scene* Active();
void SetActive(Scene* scene);

}  // namespace Scenes
