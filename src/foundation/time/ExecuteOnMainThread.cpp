#include "foundation/time/ExecuteOnMainThread.h"

#include <deque>
#include <mutex>

#include "platform/runtime/Shared.h"
#include "platform/runtime/Stage.h"

namespace {

// Not Shared: a timer's thread may still add to it while the shared instances are being destroyed.
std::mutex queueMutex;
std::deque<std::function<void()>> actionQueue;

std::function<void()> TakeAction() {
  const std::lock_guard lock(queueMutex);
  if (actionQueue.empty()) return nullptr;
  auto action = std::move(actionQueue.front());
  actionQueue.pop_front();
  return action;
}

}  // namespace

void ExecuteOnMainThread::AddToQueue(std::function<void()> action) {
  if (!action) return;
  const std::lock_guard lock(queueMutex);
  actionQueue.push_back(std::move(action));
}

void ExecuteOnMainThread::OnCreated() {
  auto& instance = Shared<Ref<ExecuteOnMainThread>>();
  if (instance) return Destroy(this);
  instance = this;
  // Out of its scene, so that it outlives the whole-app reload.
  Reparent(this, &Stage::Current().Canvas());
  RequestFrames();
}

void ExecuteOnMainThread::OnFrame() {
  while (const auto action = TakeAction()) Guarded(action);
}

void ExecuteOnMainThread::OnDestroyed() {
  const std::lock_guard lock(queueMutex);
  actionQueue.clear();
}
