/*
 * Logs each reported error and then raises its message on Caught.
 */
#include "platform/runtime/Errors.h"

#include "platform/runtime/Log.h"

void Errors::Report(const QString& message) {
  Log::Error("Caught error: " + message);
  Caught.Raise(message);
}

void Errors::Report(const std::exception_ptr& error) {
  try {
    // An exception_ptr can be read only by rethrowing it. It must not be null, for which this call
    // is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Report(QString::fromUtf8(known.what()));
  } catch (...) {
    Report(QString("unknown error"));
  }
}
