/*
 * Wraps a vector so that writes go through methods that raise OnListChanged with the whole list
 * once the change is made. Readers get const access only. An index is checked before anything is
 * changed or raised, so a failed write leaves the list as it was and is not announced.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/runtime/Errors.h"

// A shared list that announces every write, changed or not. A bad index throws.
template <class T>
class ListDataAsset {
 public:
  const std::vector<T>& Value() const { return value; }
  const T& operator[](int index) const { return value.at(index); }
  auto begin() const { return value.begin(); }
  auto end() const { return value.end(); }
  int Count() const { return static_cast<int>(value.size()); }
  bool IsReadOnly() const { return false; }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // -1 for none.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(value, item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  void SetList(std::vector<T> list) {
    value = std::move(list);
    OnListChanged.Raise(value);
  }

  void Set(int index, T item) {
    value.at(index) = std::move(item);
    OnListChanged.Raise(value);
  }

  void Insert(int index, T item) {
    // Count() itself is allowed and appends, which is what Add relies on.
    RequireWithin(index, Count());
    value.insert(begin() + index, std::move(item));
    OnListChanged.Raise(value);
  }

  void RemoveAt(int index) {
    // For an empty list the last index is -1, so any index throws.
    RequireWithin(index, Count() - 1);
    value.erase(begin() + index);
    OnListChanged.Raise(value);
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    // Of several equal items only the first goes.
    if (index >= 0) value.erase(begin() + index);
    OnListChanged.Raise(value);
    return index >= 0;
  }

  void CopyTo(std::span<T> array, int index) const {
    // A list of 3 fits an array of 5 from index 2 at the latest. If the list is longer than the
    // array, the limit is negative and any index throws.
    RequireWithin(index, static_cast<int>(array.size()) - Count());
    std::ranges::copy(value, array.begin() + index);
    OnListChanged.Raise(value);
  }

  void Add(T item) { Insert(Count(), std::move(item)); }
  void Clear() { SetList({}); }

  Event<std::vector<T>> OnListChanged;

 private:
  static void RequireWithin(int index, int last) {
    if (index < 0 || index > last) throw Failure(QString("index %1 is out of range").arg(index));
  }

  std::vector<T> value;
};
