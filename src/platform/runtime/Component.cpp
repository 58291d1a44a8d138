/*
 * Leads components through creation, enabling, starting, disabling and destruction. BeginAll
 * creates and then follows visibility; SetLive turns each change of it into one hook call and
 * queues a component not yet started, which ComponentStarter starts in the frame loop's Starting
 * phase. These hooks run under Guarded, so one that throws does not keep the other components from
 * their turn.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Shared.h"

// Starts the components that have been enabled for the first time.
class ComponentStarter : public Owner {
 public:
  ComponentStarter() { FrameLoop::Starting.Subscribe(this, &ComponentStarter::StartAll); }

  QList<QPointer<Component>> waiting;
  int openBatches = 0;

 private:
  void StartAll() {
    while (!waiting.isEmpty()) {
      // Taken one at a time, so a component that an OnStarted enables is started in this same
      // pass. The pointer is null if the component was deleted while it waited.
      const QPointer<Component> component = waiting.takeFirst();
      // The order matters: one hidden again before its start is dropped with hasStarted still
      // false, and SetLive queues it anew when it next shows. One queued twice starts once.
      if (!component || !component->isLive || std::exchange(component->hasStarted, true)) continue;
      Guarded([&] { component->OnStarted(); });
    }
  }
};

namespace {

// Guarded pointers, since a hook may delete items that come later in the list.
QList<QPointer<Component>> ComponentsAmong(const QList<QQuickItem*>& items) {
  QList<QPointer<Component>> components;
  for (QQuickItem* item : items) {
    if (auto* component = qobject_cast<Component*>(item)) components.append(component);
  }
  return components;
}

}  // namespace

Component::~Component() { EndLife(); }

// A count, so batches may nest. Closing one begins nothing: whoever opened it has to call
// BeginAll.
Component::Batch::Batch() { ++Shared<ComponentStarter>().openBatches; }

Component::Batch::~Batch() { --Shared<ComponentStarter>().openBatches; }

void Component::BeginAll(const QList<QQuickItem*>& items) {
  const auto components = ComponentsAmong(items);
  for (const auto& component : components) {
    if (!component || component->isEnding || component->hasBeenCreated) continue;
    Guarded([&] { component->OnCreated(); });
    // Set after OnCreated, even if that threw: until then FollowVisibility does nothing, so a
    // visibility change inside OnCreated cannot enable the component early.
    component->hasBeenCreated = true;
  }
  for (const auto& component : components) {
    if (component) component->FollowVisibility();
  }
}

void Component::EndAll(const QList<QQuickItem*>& items) {
  auto components = ComponentsAmong(items);
  // Drops those already ending, so a repeated or nested EndAll does not destroy a component twice.
  // The flag also stops FollowVisibility from enabling it again.
  components.removeIf([](const auto& component) { return std::exchange(component->isEnding, true); });
  for (const auto& component : components) {
    if (component) component->SetLive(false);
  }
  for (const auto& component : components) {
    if (!component) continue;
    // One that was never created gets no OnDestroyed, yet its life still ends.
    if (component->hasBeenCreated) Guarded([&] { component->OnDestroyed(); });
    component->EndLife();
  }
}

template <void (Component::*step)()>
void Component::WhileRunning() {
  // The subscription stays while the component is hidden and is merely skipped, so its calls
  // resume on showing without a new request.
  if (isLive && hasStarted) (this->*step)();
}

void Component::RequestFrames() {
  // Resubscribing keeps it to one call a frame however often this is requested.
  FrameLoop::Frame.Resubscribe(this, &Component::WhileRunning<&Component::OnFrame>);
}

void Component::RequestFixedSteps() {
  FrameLoop::FixedStep.Resubscribe(this, &Component::WhileRunning<&Component::OnFixedStep>);
}

void Component::RequestLateFrames() {
  FrameLoop::LateFrame.Resubscribe(this, &Component::WhileRunning<&Component::OnLateFrame>);
}

void Component::componentComplete() {
  QQuickItem::componentComplete();
  // Made by QML itself, as a repeater's delegate is.
  if (Shared<ComponentStarter>().openBatches == 0) BeginAll({this});
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // Qt sends this for the effective visibility, so hiding an ancestor disables the component too.
  if (change == ItemVisibleHasChanged) FollowVisibility();
}

void Component::FollowVisibility() {
  if (hasBeenCreated && !isEnding) SetLive(isVisible());
}

void Component::SetLive(bool live) {
  // Without a change no hook runs, so OnEnabled and OnDisabled strictly alternate.
  if (std::exchange(isLive, live) == live) return;
  if (live) {
    if (!hasStarted) Shared<ComponentStarter>().waiting.append(this);
    Guarded([this] { OnEnabled(); });
  } else {
    CancelRoutines();
    Guarded([this] { OnDisabled(); });
  }
}
