#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

class Owner;

// The state behind everything that can be awaited: a coroutine, a wait, a tween or a promise.
// Features use it through Task.h.
class Work : public std::enable_shared_from_this<Work> {
 public:
  virtual ~Work();

  bool IsPending() const { return status == Status::Pending && !cancelRequested; }
  bool IsFinished() const { return status == Status::Finished; }

  // Resumes the coroutines that wait for this, with `result` or `error`.
  void Finish();
  // Frees the coroutines that wait for this without resuming them. A coroutine that is executing
  // just now goes on to its next wait.
  void Cancel();
  void ThrowIfFailed();

  void BeginCoroutine(std::coroutine_handle<> handle);
  void SuspendOn(Work& other);
  void EndCoroutine();

  std::any result;
  std::exception_ptr error;
  const Owner* owner = nullptr;
  bool isRoutine = false;

 private:
  enum class Status { Pending, Finished, Cancelled };

  void Resume();
  void ReportUnseenError();

  Status status = Status::Pending;
  std::coroutine_handle<> frame;
  std::shared_ptr<Work> awaited;
  std::vector<std::weak_ptr<Work>> waiters;
  bool executing = false;
  bool hasWaited = false;
  bool cancelRequested = false;
  bool errorSeen = false;
};
