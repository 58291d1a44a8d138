/*
 * Waits out the delay, then runs the action, which the coroutine holds by value meanwhile.
 */
#include "foundation/utility/BehaviourExtentions.h"

#include "platform/runtime/Wait.h"

Routine BehaviourExtentions::TheRoutine(const Component&, std::function<void()> action, double delay) {
  co_await Wait(delay);
  if (action) action();
}
