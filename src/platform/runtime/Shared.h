#pragma once

#include <utility>

namespace detail {
void AtSharedReset(void (*destroy)());
}

// The one instance of T, made on first use. It outlives every scene and the whole-app reload.
template <class T>
T& Shared() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtSharedReset([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

// Destroys every shared instance, newest first: the end of the app's life.
void ResetShared();
