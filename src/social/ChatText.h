#pragma once

#include <QString>

// Text that players have written. Lengths are in UTF-16 units.
namespace ChatText {

// Drops every surrogate that lacks its other half.
QString SanitizeInput(const QString& input);
// The first `limit` units, less a split pair, and "...".
QString Cut(const QString& text, int limit);
// Cut only if it is longer than `limit`.
QString Limit(const QString& text, int limit);
// With a space for each run of line breaks, which would push a label out of its place.
QString OneLine(QString text);
QString NameForDisplay(const QString& name);

}  // namespace ChatText
