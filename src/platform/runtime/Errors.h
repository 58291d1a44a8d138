#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

#include "platform/runtime/Event.h"

// A failed lookup or a broken expectation.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace Errors {

// Raised for every error that was caught instead of handled. Tests fail on it.
inline Event<QString> Caught;

void Report(const QString& message);
void Report(const std::exception_ptr& error);

}  // namespace Errors

// Runs `step` and reports what it throws, so that nothing unwinds into Qt. False if it threw.
template <class Step>
bool Guarded(Step&& step) {
  try {
    step();
    return true;
  } catch (...) {
    Errors::Report(std::current_exception());
    return false;
  }
}

// What a pointer or an optional holds; throws a Failure that names `what` when it holds nothing.
template <class Holder>
decltype(auto) Require(Holder&& holder, const char* what) {
  if (!holder) throw Failure(QString("%1 is missing").arg(what));
  return *std::forward<Holder>(holder);
}
