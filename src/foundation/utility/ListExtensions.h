#pragma once

#include <iterator>
#include <utility>

#include "platform/runtime/Random.h"

namespace ListExtensions {

// Takes a list, or a pointer or an optional that may hold one.
template <class List>
bool IsEmptyOrNull(const List& list) {
  if constexpr (requires { std::empty(list); }) {
    return std::empty(list);
  } else {
    return !list || std::empty(*list);
  }
}

template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace ListExtensions

namespace ArrayExtensions = ListExtensions;
