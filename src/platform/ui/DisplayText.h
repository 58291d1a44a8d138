#pragma once

#include <QColor>
#include <QString>
#include <vector>

// A text as it must be handed to the text engine for a Persian reader to see it rightly.
struct DisplayText {
  struct Span {
    int start = 0;
    int length = 0;
    QColor color;
  };

  // With colorSpans, <em>…</em> shows in the emphasis colour and <color=…>…</color> in its own.
  static DisplayText From(QString text, bool reversedGroups, bool colorSpans, const QColor& emphasis);
  // An amount against its goal, for a label with reversedGroups: it is written maximum first and
  // shows as value/maximum.
  static QString Count(int value, int maximum) { return QString("%1/%2").arg(maximum).arg(value); }

  QString text;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  std::vector<Span> spans;
};
