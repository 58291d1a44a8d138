#pragma once

#include <QString>

namespace Log {

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

void SetEnabled(bool enabled);
bool IsEnabled();

// From here on every line of the log shows *** in place of the text, Qt's own messages among them.
// Callable from any thread.
void Conceal(const QString& text);
// The address as given and in each form that Qt prints addresses in.
void ConcealAddress(const QString& address);
QString WithoutConcealed(QString line);
// Passes all of Qt's messages through WithoutConcealed; once, before the first of them.
void ConcealInQtMessages();

}  // namespace Log
