#pragma once

#include <utility>

#include "platform/runtime/Event.h"

// A shared value that remembers the one before it and announces every write, changed or not.
template <class T>
class DataAssetValue {
 public:
  const T& Value() const { return value; }
  const T& OldValue() const { return oldValue; }

  void SetValue(T newValue) {
    oldValue = std::exchange(value, newValue);
    ValueChanged.Raise(newValue);
  }

  // Back to holding nothing, old value included, and tells nobody: what is held belongs to another player.
  void Forget() { oldValue = value = T{}; }

  Event<T> ValueChanged;

 private:
  T oldValue{};
  T value{};
};
