#pragma once

#include <gmock/gmock.h>

#include <QStringList>
#include <ostream>

#include "platform/runtime/Owner.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Every line logged in this test so far. It is printed when the test fails, or always with DORNEL_LOG=1.
QStringList& LoggedLines();
inline bool WasLogged(const QString& text) { return !LoggedLines().filter(text).isEmpty(); }

// A caught error fails the test, unless it holds the text of an ExpectedError that is alive.
// That in turn fails the test if no such error comes.
class ExpectedError {
 public:
  explicit ExpectedError(QString text = {});
  ExpectedError(const ExpectedError&) = delete;
  ~ExpectedError();

 private:
  friend class TestWatch;
  QString text;
  bool seen = false;
};

// Gives each test a fresh clock and no shared state, and fails it on a caught error.
class TestWatch : public testing::EmptyTestEventListener, public Owner {
 public:
  TestWatch();

 private:
  void OnTestStart(const testing::TestInfo&) override;
  void OnTestEnd(const testing::TestInfo& test) override;
  void Judge(const QString& error);
};
