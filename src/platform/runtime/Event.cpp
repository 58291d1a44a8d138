/*
 * Keeps the subscribers in a shared list that is copied on write. CallAll holds the list while it
 * runs, and Editable, finding it held, gives the changing methods a fresh copy. The Subscriber
 * objects are shared by both lists, so one marked dead is dead in each. The dead are skipped at
 * once but erased only by later changes.
 */
#include "platform/runtime/Event.h"

#include <algorithm>

#include "platform/runtime/Errors.h"

struct EventBase::Subscriber {
  const Owner* owner;
  // Expires with the owner; CallAll also resets it to spend a subscription made for one raise.
  Owner::Life life;
  MethodKey method;
  bool once;
  Call call;
};

namespace {

bool Dead(const auto& subscriber) { return subscriber->life.expired(); }

}  // namespace

void EventBase::Unsubscribe(const Owner* owner) {
  if (!subscribers) return;
  std::erase_if(Editable(),
                [&](const auto& subscriber) { return subscriber->owner == owner || Dead(subscriber); });
}

bool EventBase::HasSubscribers() const {
  return subscribers &&
         !std::ranges::all_of(*subscribers, [](const auto& subscriber) { return Dead(subscriber); });
}

void EventBase::Add(const Owner* owner, MethodKey method, bool once, Call call) {
  List& list = Editable();
  // With room for 8, all taken and 3 of them dead, the list shrinks to 5 and the new one fits
  // without reallocation.
  if (list.size() == list.capacity())
    std::erase_if(list, [](const auto& subscriber) { return Dead(subscriber); });
  list.push_back(
      std::make_shared<Subscriber>(Subscriber{owner, owner->GetLife(), method, once, std::move(call)}));
}

void EventBase::RemoveLatest(const Owner* owner, MethodKey method) {
  if (!subscribers) return;
  List& list = Editable();
  const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const auto& subscriber) {
    return subscriber->owner == owner && subscriber->method == method && !Dead(subscriber);
  });
  // The base of a reverse iterator lies one past its element: for a match at index 2 it points to
  // 3, so the step onward is what erases 2.
  if (latest != list.rend()) list.erase(std::next(latest).base());
}

void EventBase::CallAll(const void* arguments, OnError onError) const {
  // A handler may destroy this event, so only the copy is used from here on.
  const auto present = subscribers;
  if (!present) return;
  // A handler added during the raise waits for the next one. One unsubscribed meanwhile is still
  // called here, unless its owner has died.
  for (const auto& subscriber : *present) {
    if (Dead(subscriber)) continue;
    // Spent before the call, so a nested raise does not run it again, and a handler that throws is
    // used up as well.
    if (subscriber->once) subscriber->life.reset();
    if (onError == OnError::Throw) {
      subscriber->call(arguments);
    } else {
      Guarded([&] { subscriber->call(arguments); });
    }
  }
}

EventBase::List& EventBase::Editable() {
  if (!subscribers) {
    subscribers = std::make_shared<List>();
  } else if (subscribers.use_count() > 1) {
    // A second holder means that a raise is still walking this list, and erasing or appending in
    // place would invalidate its iterators.
    List living = *subscribers;
    std::erase_if(living, [](const auto& subscriber) { return Dead(subscriber); });
    subscribers = std::make_shared<List>(std::move(living));
  }
  return *subscribers;
}
