/*
 * Lends out items and takes them back, with the caller's steps for making, waking, resting and
 * destroying them. Idle items wait in a vector used as a stack, so the one released last is handed
 * out first.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Items.h"

// Keeps released items for reuse. One that was destroyed while it waited is passed over.
template <class T>
class ObjectPool {
 public:
  struct Steps {
    std::function<T*()> create;
    std::function<void(T*)> onGet = [](T* item) { item->setVisible(true); };
    std::function<void(T*)> onRelease = [](T* item) { item->setVisible(false); };
    std::function<void(T*)> onDestroy = Destroy;
  };

  explicit ObjectPool(Steps steps, size_t capacity = 10, size_t maxSize = 10000)
      : steps(std::move(steps)), maxSize(maxSize) {
    idle.reserve(capacity);
  }

  T* Get() {
    DropDestroyed();
    T* item = idle.empty() ? steps.create() : idle.back().get();
    if (!idle.empty()) idle.pop_back();
    steps.onGet(item);
    return item;
  }

  void Release(T* item) {
    steps.onRelease(item);
    // The release step has already run when a full pool destroys the item.
    if (idle.size() >= maxSize) return steps.onDestroy(item);
    idle.emplace_back(item);
  }

  void Clear() {
    DropDestroyed();
    // The pool is emptied before the steps run, so one that calls back into it finds no item about
    // to go.
    for (T* item : std::exchange(idle, {})) steps.onDestroy(item);
  }

 private:
  void DropDestroyed() {
    std::erase_if(idle, [](const Ref<T>& item) { return !IsAlive(item.get()); });
  }

  Steps steps;
  size_t maxSize;
  std::vector<Ref<T>> idle;
};
