/*
 * Writes log lines through Qt's message functions and masks concealed texts in them. Once
 * installed, Filter stands before the previous handler, so the app's lines and Qt's own take the
 * same path. The list of texts is shared between threads and is read and changed under its mutex.
 */
#include "platform/runtime/Log.h"

#include <QDebug>
#include <QMutex>
#include <QStringList>
#include <QUrl>

#include "platform/runtime/Shared.h"

namespace {

struct LogSwitch {
  bool on = true;
};

// Each support page brings a new token, so the oldest texts make way.
constexpr qsizetype mostConcealed = 64;

struct Concealed {
  QMutex mutex;
  QStringList texts;
};

Concealed& TheConcealed() {
  static auto* concealed = new Concealed();  // Qt still logs while statics are destroyed.
  return *concealed;
}

QtMessageHandler nextHandler = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  nextHandler(type, context, Log::WithoutConcealed(message));
}

}  // namespace

void Log::Info(const QString& text) {
  if (IsEnabled()) qInfo().noquote() << text;
}

void Log::Warning(const QString& text) {
  if (IsEnabled()) qWarning().noquote() << text;
}

void Log::Error(const QString& text) {
  if (IsEnabled()) qCritical().noquote() << text;
}

void Log::SetEnabled(bool enabled) { Shared<LogSwitch>().on = enabled; }

bool Log::IsEnabled() { return Shared<LogSwitch>().on; }

void Log::Conceal(const QString& text) {
  // Replacing an empty text would insert stars between all the characters of a line.
  if (text.isEmpty()) return;
  Concealed& concealed = TheConcealed();
  const QMutexLocker lock(&concealed.mutex);
  if (concealed.texts.contains(text)) return;
  // With 64 texts held, a new one pushes out the oldest. Concealing a text again does not renew
  // its age.
  if (concealed.texts.size() == mostConcealed) concealed.texts.removeFirst();
  concealed.texts.append(text);
}

void Log::ConcealAddress(const QString& address) {
  const QUrl url(address);
  // Forms that come out alike cost nothing, since Conceal skips duplicates.
  for (const QString& form : {address, url.toString(), url.toDisplayString(), QString(url.toEncoded())})
    Conceal(form);
}

QString Log::WithoutConcealed(QString line) {
  Concealed& concealed = TheConcealed();
  const QMutexLocker lock(&concealed.mutex);
  for (const QString& text : concealed.texts) line.replace(text, "***");
  return line;
}

void Log::ConcealInQtMessages() {
  // A second install would return Filter itself as the next handler, and it would then call itself
  // without end.
  if (!nextHandler) nextHandler = qInstallMessageHandler(Filter);
}
