/*
 * Ties callbacks and pending work to an owner's life. Callbacks watch a token that expires when it
 * is reset, and work is held weakly and cancelled.
 */
#include "platform/runtime/Owner.h"

#include "platform/runtime/Work.h"

Owner::Life Owner::GetLife() const {
  if (!token && !ended) token = std::make_shared<char>();
  return token;
}

void Owner::CancelPending() {
  for (const auto& entry : std::exchange(pending, {})) {
    if (const auto work = entry.lock()) work->Cancel();
  }
}

void Owner::DropAll() {
  token.reset();
  CancelPending();
}

void Owner::Adopt(const std::shared_ptr<Work>& work) const {
  work->owner = this;
  if (ended) return work->Cancel();
  // Finished entries are swept out only when the vector would otherwise have to grow.
  if (pending.size() == pending.capacity()) {
    std::erase_if(pending, [](const auto& entry) { return entry.expired(); });
  }
  pending.push_back(work);
}

void Owner::EndLife() {
  // Set first, so that work adopted during the cancelling is cancelled at once.
  ended = true;
  DropAll();
}

void Owner::CancelRoutines() {
  for (const auto& entry : std::vector(pending)) {
    if (const auto work = entry.lock(); work && work->isRoutine) work->Cancel();
  }
}
