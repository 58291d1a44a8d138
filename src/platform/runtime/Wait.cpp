/*
 * Makes each wait a scheduled job that finishes, and so resumes its awaiter, at the first advance
 * where its time is up and its condition, if it has one, holds.
 */
#include "platform/runtime/Wait.h"

#include "platform/runtime/Job.h"

namespace {

struct WaitJob : Job {
  void Advance() override {
    // The condition is not called until the time is up.
    if (Elapsed() >= seconds && (!condition || condition())) Finish();
  }

  double seconds = 0;
  std::function<bool()> condition;
};

Task Start(double seconds, bool unscaled, std::function<bool()> condition = {}) {
  const auto job = std::make_shared<WaitJob>();
  job->seconds = seconds;
  job->unscaled = unscaled;
  job->condition = std::move(condition);
  Job::Schedule(job);
  return Task(job);
}

}  // namespace

Task Wait(double seconds) { return Start(seconds, false); }

Task WaitUnscaled(double seconds) { return Start(seconds, true); }

Task NextFrame() { return Start(0, false); }

Task WaitUntil(std::function<bool()> condition) {
  // An empty Task counts as finished, so awaiting it does not suspend.
  return condition() ? Task() : Start(0, false, std::move(condition));
}
