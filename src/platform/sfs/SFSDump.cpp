#include "platform/sfs/SFSValue.h"

namespace {

class Dump {
 public:
  explicit Dump(const QStringList& maskedKeys) : maskedKeys(maskedKeys) {}

  void Write(const SFSObject& object) {
    ++depth;
    for (const SFSEntry& entry : object.Entries()) {
      if (IsFull()) break;
      StartLine(entry.value);
      text += entry.key + ": ";
      if (maskedKeys.contains(entry.key))
        text += "***";
      else
        Write(entry.value);
    }
    --depth;
  }

  QString Result() {
    if (!IsFull()) return text;
    text.truncate(SFSObject::maxDumpLength);
    return text + "\n(cut short)";
  }

 private:
  // A frame may hold a quarter of a million values and texts of megabytes, and all would reach the log.
  bool IsFull() const { return text.size() > SFSObject::maxDumpLength; }

  void Write(const SFSArray& array) {
    ++depth;
    for (const SFSValue& value : array.Values()) {
      if (IsFull()) break;
      StartLine(value);
      Write(value);
    }
    --depth;
  }

  void Write(const SFSValue& value) {
    std::visit([this](const auto& held) { this->Write(held); }, value.data);
  }

  void Write(std::monostate) { text += "null"; }
  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(const QString& value) { text += QStringView(value).left(Room()); }
  void Write(const SFSText& value) { Write(value.text); }
  void Write(const QByteArray& bytes) { text += QString("%1 bytes").arg(bytes.size()); }

  template <class T>
  requires std::is_arithmetic_v<T>
  void Write(T number) { text += QString::number(number); }

  template <class T>
  void Write(const std::vector<T>& elements) {
    text += '[';
    for (size_t i = 0; i < elements.size() && !IsFull(); ++i) {
      if (i > 0) text += ", ";
      Write(static_cast<T>(elements[i]));
    }
    text += ']';
  }

  void StartLine(const SFSValue& value) {
    text += '\n' + QString(2 * depth, ' ') + '(' + value.TypeName() + ") ";
  }

  // One character more than fits, so that a cut string is seen to be cut.
  qsizetype Room() const { return std::max<qsizetype>(0, SFSObject::maxDumpLength + 1 - text.size()); }

  const QStringList& maskedKeys;
  QString text;
  int depth = 0;
};

}  // namespace

QString SFSObject::GetDump(const QStringList& maskedKeys) const {
  Dump dump(maskedKeys);
  dump.Write(*this);
  return dump.Result();
}
