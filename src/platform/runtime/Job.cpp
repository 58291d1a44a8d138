/*
 * Advances scheduled jobs once per Animating event of the frame loop. Schedule adds a job to the
 * shared list, Advance runs those still wanted, and a second pass drops the rest. A job that
 * throws is cancelled without stopping the others.
 */
#include "platform/runtime/Job.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Shared.h"

namespace {

class Scheduler : public Owner {
 public:
  Scheduler() { FrameLoop::Animating.Subscribe(this, &Scheduler::Advance); }

  ~Scheduler() {
    for (const auto& job : std::exchange(jobs, {})) job->Cancel();
  }

  std::vector<std::shared_ptr<Job>> jobs;

 private:
  static bool IsWanted(const std::shared_ptr<Job>& job) {
    // The list itself holds one reference, so a count above 1 means that somebody else still holds
    // the job.
    return job->IsPending() && (job->owner || job.use_count() > 1);
  }

  void Advance() {
    // By index: a job may schedule others.
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (!IsWanted(jobs[i]) || jobs[i]->startFrame == Clock::FrameCount()) continue;
      // The copy keeps the job alive if scheduling another reallocates the list.
      const auto job = jobs[i];
      if (!Guarded([&] { job->Advance(); })) job->Cancel();
    }
    for (auto& job : std::exchange(jobs, {})) {
      if (IsWanted(job)) jobs.push_back(std::move(job));
    }
  }
};

}  // namespace

void Job::Schedule(const std::shared_ptr<Job>& job) { Shared<Scheduler>().jobs.push_back(job); }

double Job::Elapsed() const {
  // Sixty frames of 1/60 s must count as a whole second.
  constexpr double rounding = 1e-7;
  return (unscaled ? Clock::Monotonic() - startMonotonic : Clock::Time() - startTime) + rounding;
}
