/*
 * Rewrites a text for bidirectional layout: it drops direction controls, fixes the order of
 * countdowns and number groups, and turns colour tags into spans. The tags come last, because
 * spans hold positions in the finished text.
 */
#include "platform/ui/DisplayText.h"

#include <QRegularExpression>

DisplayText DisplayText::From(QString text, bool reversedGroups, bool colorSpans, const QColor& emphasis) {
  static const QRegularExpression directionOverride("[\u202A-\u202E\u2066-\u2069]");
  static const QRegularExpression countdown("\\d+( \uA789 \\d+)+");
  static const QRegularExpression groupSeparator("(?<=\\d)([,/])(?=\\d)");
  static const QRegularExpression persianLetter("[\u0621-\u064A\u066E-\u06D3]");
  static const QRegularExpression span("<color=(#?\\w+)>(.*?)</color>|<em>(.*?)</em>");

  // Another player's text must not turn the rest of a line around.
  text.remove(directionOverride);
  // Turns 12 ꞉ 30 into an isolated 12:30 that stays left to right. The result no longer matches,
  // so the loop ends.
  for (auto time = countdown.match(text); time.hasMatch(); time = countdown.match(text)) {
    const QString digits = time.captured().replace(" \uA789 ", ":");
    text.replace(time.capturedStart(), time.capturedLength(), "\u2066" + digits + "\u2069");
  }
  // The marks split the number into groups that run right to left, so a written 10/3 shows as
  // 3/10.
  if (reversedGroups) text.replace(groupSeparator, "\u200F\\1\u200F");
  text.replace('\n', QChar::LineSeparator);

  DisplayText display;
  // Each pair of tags is removed as it is found, so the next match already counts its start in the
  // shortened text.
  for (auto match = span.match(text); colorSpans && match.hasMatch(); match = span.match(text)) {
    const bool emphasised = match.hasCaptured(3);
    const int inner = emphasised ? 3 : 2;
    display.spans.push_back({static_cast<int>(match.capturedStart()),
                             static_cast<int>(match.capturedLength(inner)),
                             emphasised ? emphasis : QColor(match.captured(1))});
    text.replace(match.capturedStart(), match.capturedLength(), match.captured(inner));
  }
  display.direction = reversedGroups || text.contains(persianLetter) ? Qt::RightToLeft : Qt::LeftToRight;
  display.text = std::move(text);
  return display;
}
