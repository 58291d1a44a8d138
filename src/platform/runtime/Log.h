#pragma once

#include <QString>

namespace Log {

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace Log
