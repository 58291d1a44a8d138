/*
 * Takes a piece of work from pending to finished or cancelled, once, and passes that end on to its
 * waiters. A coroutine holds the step it awaits strongly, while the step knows its waiters only
 * weakly. A cancel during execution is just noted, and SuspendOn carries it out.
 */
#include "platform/runtime/Work.h"

#include <utility>

#include "platform/runtime/Errors.h"

Work::~Work() { ReportUnseenError(); }

void Work::Finish() {
  if (status != Status::Pending) return;
  // Waiters may drop the last outside reference while the loop runs.
  const auto self = shared_from_this();
  status = Status::Finished;
  for (const auto& entry : std::exchange(waiters, {})) {
    if (const auto waiter = entry.lock()) waiter->Resume();
  }
  // A coroutine that failed before its first wait may still be awaited by its caller.
  if (hasWaited) ReportUnseenError();
}

void Work::Cancel() {
  if (status != Status::Pending) return;
  if (executing) {
    cancelRequested = true;
    return;
  }
  const auto self = shared_from_this();
  status = Status::Cancelled;
  const auto step = std::exchange(awaited, nullptr);
  // Destroying the frame leads back through EndCoroutine to Finish, which does nothing because the
  // status is already Cancelled.
  if (frame) std::exchange(frame, nullptr).destroy();
  // A step with another owner goes on without this waiter.
  if (step && step->owner == owner) step->Cancel();
  for (const auto& entry : std::exchange(waiters, {})) {
    if (const auto waiter = entry.lock()) waiter->Cancel();
  }
}

void Work::ThrowIfFailed() {
  if (!error) return;
  errorSeen = true;
  std::rethrow_exception(error);
}

void Work::BeginCoroutine(std::coroutine_handle<> handle) {
  frame = handle;
  executing = true;
}

void Work::SuspendOn(Work& other) {
  executing = false;
  hasWaited = true;
  awaited = other.shared_from_this();
  if (cancelRequested || other.status == Status::Cancelled) return Cancel();
  other.waiters.push_back(weak_from_this());
}

void Work::EndCoroutine() {
  frame = nullptr;
  executing = false;
  Finish();
}

void Work::Resume() {
  if (status != Status::Pending) return;
  awaited.reset();
  executing = true;
  frame.resume();
}

void Work::ReportUnseenError() {
  if (error && !std::exchange(errorSeen, true)) Errors::Report(error);
}
