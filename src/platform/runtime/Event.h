#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/runtime/Owner.h"

// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  // A copy has no subscribers.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }

  // Removes every subscription of `owner`.
  void Unsubscribe(const Owner* owner);
  void Clear() { subscribers.reset(); }
  bool HasSubscribers() const;

 protected:
  using MethodKey = std::array<char, sizeof(void (Owner::*)())>;
  using Call = std::function<void(const void* arguments)>;
  enum class OnError { Throw, Report };

  template <class Handler>
  static MethodKey KeyOf(const Handler& handler) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, key.size());
    return key;
  }

  void Add(const Owner* owner, MethodKey method, bool once, Call call);
  void RemoveLatest(const Owner* owner, MethodKey method);
  void CallAll(const void* arguments, OnError onError) const;

 private:
  struct Subscriber;
  using List = std::vector<std::shared_ptr<Subscriber>>;

  // The list to change. A raise holds the list that it began with, which is then copied rather than changed.
  // The dead are dropped when the list would grow, so that a subscription costs the same however many there
  // are.
  List& Editable();

  std::shared_ptr<List> subscribers;
};

// A multicast event. Handlers run synchronously in subscription order and end with their owner.
// A handler is a method of the owner or a lambda; it takes all the arguments or none.
template <class... Args>
class Event : public EventBase {
 public:
  template <class Self, class Handler>
  void Subscribe(Self* owner, Handler handler) {
    Add(owner, KeyOf(handler), false, Wrap(owner, handler));
  }

  // For the next raise only.
  template <class Self, class Handler>
  void SubscribeOnce(Self* owner, Handler handler) {
    Add(owner, KeyOf(handler), true, Wrap(owner, handler));
  }

  // Removes the method's latest subscription, if any.
  template <class Method>
  void Unsubscribe(const Owner* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    RemoveLatest(owner, KeyOf(method));
  }
  using EventBase::Unsubscribe;

  template <class Self, class Method>
  void Resubscribe(Self* owner, Method method) {
    Unsubscribe(owner, method);
    Subscribe(owner, method);
  }

  // What a handler throws reaches the caller, and later handlers are not called.
  void Raise(const Args&... arguments) const {
    const Pack pack(arguments...);
    CallAll(&pack, OnError::Throw);
  }

  // For raises that come straight from Qt or the frame loop: reports what a handler throws and goes on.
  void RaiseGuarded(const Args&... arguments) const {
    const Pack pack(arguments...);
    CallAll(&pack, OnError::Report);
  }

 private:
  using Pack = std::tuple<const Args&...>;

  template <class Self, class Handler>
  static Call Wrap([[maybe_unused]] Self* owner, Handler handler) {
    return [=]([[maybe_unused]] const void* pack) mutable {
      if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, const Args&...>) {
          std::apply(handler, *static_cast<const Pack*>(pack));
        } else {
          handler();
        }
      } else if constexpr (std::is_invocable_v<Handler, Self*>) {
        (owner->*handler)();
      } else {
        std::apply([&](const Args&... arguments) { (owner->*handler)(arguments...); },
                   *static_cast<const Pack*>(pack));
      }
    };
  }
};
