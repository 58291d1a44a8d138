#include "platform/runtime/Event.h"

#include <algorithm>

#include "platform/runtime/Errors.h"

struct EventBase::Subscriber {
  const Owner* owner;
  Owner::Life life;
  MethodKey method;
  bool once;
  Call call;
};

void EventBase::Unsubscribe(const Owner* owner) {
  List list = Living();
  std::erase_if(list, [&](const auto& subscriber) { return subscriber->owner == owner; });
  Replace(std::move(list));
}

bool EventBase::HasSubscribers() const { return !Living().empty(); }

void EventBase::Add(const Owner* owner, MethodKey method, bool once, Call call) {
  auto subscriber =
      std::make_shared<Subscriber>(Subscriber{owner, owner->GetLife(), method, once, std::move(call)});
  // A shared event such as a frame's gathers thousands of subscribers, so one copy each would be quadratic.
  if (subscribers && subscribers.use_count() == 1 && subscribers->size() < pruneAt) {
    subscribers->push_back(std::move(subscriber));
    return;
  }
  List list = Living();
  list.push_back(std::move(subscriber));
  Replace(std::move(list));
}

void EventBase::RemoveLatest(const Owner* owner, MethodKey method) {
  List list = Living();
  const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const auto& subscriber) {
    return subscriber->owner == owner && subscriber->method == method;
  });
  if (latest == list.rend()) return;
  list.erase(std::next(latest).base());
  Replace(std::move(list));
}

void EventBase::CallAll(const void* arguments, OnError onError) const {
  // A handler may destroy this event, so only the copy is used from here on.
  const auto present = subscribers;
  if (!present) return;
  for (const auto& subscriber : *present) {
    if (subscriber->life.expired()) continue;
    if (subscriber->once) subscriber->life.reset();
    if (onError == OnError::Throw) {
      subscriber->call(arguments);
    } else {
      Guarded([&] { subscriber->call(arguments); });
    }
  }
}

EventBase::List EventBase::Living() const {
  List list = subscribers ? *subscribers : List();
  std::erase_if(list, [](const auto& subscriber) { return subscriber->life.expired(); });
  return list;
}

void EventBase::Replace(List list) {
  pruneAt = std::max<size_t>(16, 2 * list.size());
  subscribers = std::make_shared<List>(std::move(list));
}
