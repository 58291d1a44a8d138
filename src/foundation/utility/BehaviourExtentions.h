#pragma once

#include <functional>

#include "platform/runtime/Component.h"

// Calls after a delay in game time, unless the component is disabled or destroyed first.
namespace BehaviourExtentions {

Routine TheRoutine(const Component& component, std::function<void()> action, double delay);

inline void CallWithDelay(const Component* component, std::function<void()> action, double delay) {
  TheRoutine(*component, std::move(action), delay);
}

inline constexpr auto& DelayedCall = CallWithDelay;

}  // namespace BehaviourExtentions
