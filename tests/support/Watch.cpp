/*
 * Records the log of each test and turns caught errors into test failures. Errors::Caught calls
 * Judge, which looks through the ExpectedErrors alive at that moment; each enters the list when
 * constructed and leaves it when destroyed.
 */
#include "Watch.h"

#include <QMutex>
#include <iostream>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Shared.h"

namespace {

std::vector<ExpectedError*> expectedErrors;

void Record(QtMsgType type, const QMessageLogContext&, const QString& line) {
  // Qt may call the handler from several threads at once.
  static QMutex mutex;
  const QMutexLocker lock(&mutex);
  // A long random play logs millions of lines, of which only the last are ever read.
  if (LoggedLines().size() >= 200'000) LoggedLines().remove(0, 100'000);
  LoggedLines().append(line);
  // Qt aborts after a fatal message, so OnTestEnd would never get to print this line.
  if (type == QtFatalMsg || qEnvironmentVariableIsSet("DORNEL_LOG")) std::cerr << line.toStdString() << '\n';
}

}  // namespace

QStringList& LoggedLines() {
  static auto* lines = new QStringList();  // Qt still logs while statics are destroyed.
  return *lines;
}

ExpectedError::ExpectedError(QString text) : text(std::move(text)) { expectedErrors.push_back(this); }

ExpectedError::~ExpectedError() {
  std::erase(expectedErrors, this);
  EXPECT_TRUE(seen) << "No error was caught that says: " << text.toStdString();
}

TestWatch::TestWatch() {
  qInstallMessageHandler(Record);
  Errors::Caught.Subscribe(this, &TestWatch::Judge);
}

void TestWatch::OnTestStart(const testing::TestInfo&) {
  LoggedLines().clear();
  Clock::MakeStepped();
  Random::Seed(1);
}

void TestWatch::OnTestEnd(const testing::TestInfo& test) {
  // Before the early return, so that a passing test leaves no shared state behind either.
  ResetShared();
  if (!test.result()->Failed()) return;
  constexpr qsizetype shownLines = 25;
  std::cout << "The end of the log:\n";
  // last() must not be asked for more lines than there are.
  for (const QString& line : LoggedLines().last(std::min(shownLines, LoggedLines().size()))) {
    std::cout << "  " << line.simplified().left(200).toStdString() << '\n';
  }
}

void TestWatch::Judge(const QString& error) {
  bool expected = false;
  for (ExpectedError* candidate : expectedErrors) {
    // No break here: one error satisfies every living ExpectedError whose text it contains.
    if (error.contains(candidate->text)) expected = candidate->seen = true;
  }
  if (!expected) ADD_FAILURE() << "Caught error: " << error.toStdString();
}
