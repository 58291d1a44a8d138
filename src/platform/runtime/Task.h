#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/runtime/Owner.h"
#include "platform/runtime/Work.h"

namespace detail {

class CoroutineBase {
 public:
  CoroutineBase(const CoroutineBase&) = delete;
  ~CoroutineBase() { work->EndCoroutine(); }

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { work->error = std::current_exception(); }

  const std::shared_ptr<Work> work = std::make_shared<Work>();

 protected:
  CoroutineBase() = default;
};

template <class T>
struct CoroutineResult : CoroutineBase {
  void return_value(T value) { work->result = std::move(value); }
};

template <>
struct CoroutineResult<void> : CoroutineBase {
  void return_void() {}
};

template <class Handle, class T, bool isRoutine>
struct Coroutine : CoroutineResult<T> {
  // The owner is `this` for a method and the first parameter otherwise. Lambdas cannot be coroutines.
  template <class... Rest>
  explicit Coroutine(const Owner& owner, const Rest&...) : owner(owner) {}

  Handle get_return_object() {
    this->work->isRoutine = isRoutine;
    this->work->BeginCoroutine(std::coroutine_handle<Coroutine>::from_promise(*this));
    owner.Adopt(this->work);
    return Handle(this->work);
  }

  const Owner& owner;
};

}  // namespace detail

// A coroutine that gives a T, or anything else that can be awaited. It runs at once up to its first wait,
// goes on when this handle is dropped, and ends with its owner; those that wait for it then end too.
// What it throws reaches its awaiter, or else is reported. Take parameters by value.
template <class T>
class Async {
 public:
  using promise_type = detail::Coroutine<Async, T, false>;

  // Stands for work that is already over.
  Async() requires std::is_void_v<T>
  = default;
  explicit Async(std::shared_ptr<Work> work) : work(std::move(work)) {}

  bool IsRunning() const { return work && work->IsPending(); }
  bool IsFinished() const { return !work || work->IsFinished(); }

  // Also stops the step that it waits for, if that has the same owner.
  void Cancel() const {
    if (work) work->Cancel();
  }

  bool await_ready() const { return IsFinished(); }

  template <std::derived_from<detail::CoroutineBase> Waiter>
  void await_suspend(std::coroutine_handle<Waiter> waiter) const {
    waiter.promise().work->SuspendOn(*work);
  }

  T await_resume() const {
    if (work) work->ThrowIfFailed();
    if constexpr (!std::is_void_v<T>) return std::any_cast<T>(work->result);
  }

 protected:
  std::shared_ptr<Work> work;
};

using Task = Async<void>;

// A task that also stops when its component is disabled.
class Routine : public Task {
 public:
  using promise_type = detail::Coroutine<Routine, void, true>;
  using Task::Task;
};

// Turns a callback into something to await. Dropping every copy unresolved cancels those that wait.
template <class T = void>
class Promise {
 public:
  Async<T> Future() const { return Async<T>(state->work); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    if (!state->work->IsPending()) return;
    if constexpr (!std::is_void_v<T>) state->work->result = T(std::forward<Value>(value)...);
    state->work->Finish();
  }

  void Fail(std::exception_ptr error) const {
    if (!state->work->IsPending()) return;
    state->work->error = std::move(error);
    state->work->Finish();
  }

 private:
  struct Pledge {
    ~Pledge() { work->Cancel(); }
    std::shared_ptr<Work> work = std::make_shared<Work>();
  };

  std::shared_ptr<Pledge> state = std::make_shared<Pledge>();
};
