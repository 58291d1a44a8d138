/*
 * Keeps the list of loaded scenes and which one is active, and stacks them on the canvas. The
 * public load and unload calls return tasks that wait a frame before they touch the list. Changes
 * to the list or the active scene lead to Arrange, which sets size, order and input, and events
 * then tell listeners.
 */
#include "platform/runtime/Scenes.h"

#include "platform/runtime/Shared.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

namespace {

struct SceneList : Owner {
  void Arrange() {
    for (Scene* scene : loaded) {
      const bool isRoot = scene == loaded.first();
      scene->setSize(Stage::Current().Canvas().size());
      // All are negative, so items lifted with an order of 0 or more are drawn above the scenes.
      scene->setZ(isRoot ? -3 : scene == active ? -1 : -2);
      scene->setEnabled(isRoot || scene == active);
    }
  }

  void Load(const QString& name) {
    QQuickItem& canvas = Stage::Current().Canvas();
    const QVariantMap values{{"sceneName", name}, {"width", canvas.width()}, {"height", canvas.height()}};
    auto* scene = Instantiate<Scene>(Templates::Get(name + "Scene"), &canvas, values);
    loaded.append(scene);
    Stage::Current().Resized.Resubscribe(this, &SceneList::Arrange);
    Arrange();
    if (!active) Scenes::SetActive(scene);
    Scenes::Loaded.Raise(scene);
  }

  void Remove(Scene* scene) {
    // Also ends here for a scene already removed, or for none.
    if (!loaded.removeOne(scene)) return;
    Destroy(scene);
    if (scene == active) Scenes::SetActive(loaded.isEmpty() ? nullptr : loaded.last());
    // The name can still be read, because Destroy frees the scene only later.
    Scenes::Unloaded.Raise(scene->sceneName);
  }

  // The name is taken by value, since the coroutine runs on after the caller's string may be gone.
  Task LoadSingle(QString name) {
    co_await NextFrame();
    Scenes::UnloadAll();
    // Frees the old scenes now, so that they do not share memory with the new one.
    FreeDestroyedItems();
    Load(name);
  }

  QList<Scene*> loaded;
  Scene* active = nullptr;
  // Apart from the list's own work, so that UnloadAll can cancel these loads without cancelling
  // the LoadSingle that calls it.
  Owner additiveLoads;
};

SceneList& List() { return Shared<SceneList>(); }

Task InNextFrame(const Owner&, std::function<void()> step) {
  co_await NextFrame();
  step();
}

}  // namespace

Task Scenes::LoadSingle(const QString& name) { return List().LoadSingle(name); }

Task Scenes::LoadAdditive(const QString& name) {
  return InNextFrame(List().additiveLoads, [name] { List().Load(name); });
}

Task Scenes::Unload(Scene* scene) {
  // The scene may be freed during the wait; the pointer is then null and Remove does nothing.
  return InNextFrame(List(), [scene = QPointer(scene)] { List().Remove(scene); });
}

void Scenes::UnloadAll() {
  List().additiveLoads.CancelPending();
  while (!List().loaded.isEmpty()) List().Remove(List().loaded.last());
}

Scene* Scenes::Find(const QString& name) {
  const auto found = std::ranges::find(List().loaded, name, &Scene::sceneName);
  return found == List().loaded.end() ? nullptr : *found;
}

Scene* Scenes::Active() { return List().active; }

void Scenes::SetActive(Scene* scene) {
  if (std::exchange(List().active, scene) == scene) return;
  List().Arrange();
  ActiveChanged.Raise();
}
