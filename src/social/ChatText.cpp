/*
 * Cleans and shortens player-written text before it is sent or shown. NameForDisplay limits and
 * then flattens a name, while Cut relies on SanitizeInput to repair the end that it makes.
 */
#include "social/ChatText.h"

#include <QRegularExpression>

#include "platform/runtime/Log.h"

namespace ChatText {

QString SanitizeInput(const QString& input) {
  QString kept;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar unit = input[i];
    if (!unit.isSurrogate()) {
      kept += unit;
    } else if (unit.isLowSurrogate()) {
      Log::Warning(
          QString("Unexpected low surrogate at index %1: %2").arg(i).arg(int{unit.unicode()}, 0, 16));
    } else if (i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
      kept += unit;
      // Takes the low half along with its high half, and the increment keeps the loop from meeting
      // it again as a stray.
      kept += input[++i];
    } else {
      Log::Warning(QString("Invalid high surrogate at index %1: %2").arg(i).arg(int{unit.unicode()}, 0, 16));
    }
  }
  return kept;
}

// The dots come on top of the limit, so the result can reach limit + 3 units. If the cut splits a
// pair, the high half is left before a dot and SanitizeInput drops it.
QString Cut(const QString& text, int limit) { return SanitizeInput(text.left(limit) + "..."); }

QString Limit(const QString& text, int limit) { return text.size() > limit ? Cut(text, limit) : text; }

QString OneLine(QString text) {
  static const QRegularExpression lineBreaks("\\v+");
  return text.replace(lineBreaks, " ");
}

QString NameForDisplay(const QString& name) {
  constexpr int longestShown = 40;
  return OneLine(Limit(name, longestShown));
}

}  // namespace ChatText
