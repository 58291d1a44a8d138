#pragma once

#include <QString>
#include <optional>

// The number that a store's price text spells in Persian digits; none when it spells none.
inline std::optional<int> ReadStorePrice(const QString& text) {
  QString digits;
  for (const QChar character : text) {
    if (character >= u'۰' && character <= u'۹') digits += QString::number(character.digitValue());
  }
  bool isNumber = false;
  const int price = digits.toInt(&isNumber);
  return isNumber ? std::optional(price) : std::nullopt;
}
