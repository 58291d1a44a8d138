/*
 * Flips an index between 0 and 1 instead of moving data, so a reference taken before a swap stays
 * on the same buffer, which then has the other role.
 */
#pragma once

#include <array>
#include <utility>

// Two buffers that take turns at the front.
template <class T>
class SwapChain {
 public:
  SwapChain() = default;
  SwapChain(T front, T back) : buffers{std::move(front), std::move(back)} {}

  T& FrontBuffer() { return buffers[frontIndex]; }
  T& BackBuffer() { return buffers[1 - frontIndex]; }
  void SwapBuffers() { frontIndex = 1 - frontIndex; }

 private:
  std::array<T, 2> buffers{};
  int frontIndex = 0;
};
