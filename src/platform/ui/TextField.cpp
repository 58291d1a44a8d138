#include "platform/ui/TextField.h"

namespace {

// A Persian keyboard types its own digits, which the server does not read.
QString AsciiDigits(const QString& text) {
  QString digits;
  for (const QChar character : text) {
    if (character.isDigit()) digits += QString::number(character.digitValue());
  }
  return digits;
}

}  // namespace

TextField::TextField() {
  connect(this, &TextField::textChanged, this, [this] { TextChanged.RaiseGuarded(text); });
}

void TextField::edit(const QString& typed) {
  text = digitsOnly ? AsciiDigits(typed) : typed;
  if (*text != typed) input->setProperty("text", *text);
}
