// Written by hand because QJsonDocument sorts keys and forgets whether a number was whole.

#include <QLocale>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/sfs/SFSValue.h"

namespace {

// {"$long": 5} is a typed value. A real key that starts with the mark is written with two.
constexpr QChar tagMark = u'$';

class JsonWriter {
 public:
  void Write(const SFSObject& object) {
    WriteList('{', object.Entries(), '}', [this](const SFSEntry& entry) {
      Write(entry.key.startsWith(tagMark) ? QString(tagMark + entry.key) : entry.key);
      json += ':';
      Write(entry.value);
    });
  }

  QString json;

 private:
  static bool NeedsTag(const SFSValue& value) {
    if (const auto* number = value.As<qint64>()) return std::in_range<int>(*number);
    if (const auto* number = value.As<double>()) return !std::isfinite(*number);
    return !(value.IsNull() || value.As<bool>() || value.As<int>() || value.As<QString>() ||
             value.As<SFSArray>() || value.As<SFSObject>());
  }

  void Write(const SFSValue& value) {
    const bool tagged = NeedsTag(value);
    if (tagged) json += QString("{\"") + tagMark + value.TypeName() + "\":";
    std::visit([this](const auto& held) { this->Write(held); }, value.data);
    if (tagged) json += '}';
  }

  void Write(std::monostate) { json += "null"; }
  void Write(bool value) { json += value ? "true" : "false"; }
  void Write(const SFSText& value) { Write(value.text); }

  void Write(const SFSArray& array) {
    WriteList('[', array.Values(), ']', [this](const SFSValue& value) { Write(value); });
  }

  void Write(const QString& text) {
    json += '"';
    for (const QChar c : text) {
      if (c == '"' || c == '\\') json += '\\';
      if (c.unicode() < 0x20 || c.isSurrogate())
        json += QString("\\u%1").arg(int{c.unicode()}, 4, 16, QChar('0'));
      else
        json += c;
    }
    json += '"';
  }

  template <class T>
  requires std::is_integral_v<T>
  void Write(T number) { json += QString::number(qint64{number}); }

  template <class T>
  requires std::is_floating_point_v<T>
  void Write(T number) {
    const QString digits = QString::number(double{number}, 'g', QLocale::FloatingPointShortest);
    if (!std::isfinite(number))
      Write(digits);
    else
      json += digits.contains('.') || digits.contains('e') ? digits : QString(digits + ".0");
  }

  template <class T>
  requires isSFSTypedArray<T>
  void Write(const T& elements) {
    WriteList('[', elements, ']', [this](const typename T::value_type& element) { this->Write(element); });
  }

  template <class List, class WriteOne>
  void WriteList(char open, const List& list, char close, WriteOne writeOne) {
    json += open;
    bool first = true;
    for (const auto& element : list) {
      if (!std::exchange(first, false)) json += ',';
      writeOne(element);
    }
    json += close;
  }
};

class JsonReader {
 public:
  explicit JsonReader(QStringView json) : json(json) {}

  SFSObject ReadDocument() {
    const SFSValue value = ReadValue(0);
    SkipSpace();
    if (at < json.size()) Fail("text after the end");
    if (!value.As<SFSObject>()) Fail("not an object");
    return *value.As<SFSObject>();
  }

 private:
  [[noreturn]] void Fail(const char* problem) const {
    const auto line = json.first(at).count(u'\n') + 1;
    throw SFSCodecError(QString("bad JSON in line %1: %2").arg(line).arg(problem).toStdString());
  }

  void SkipSpace() {
    while (at < json.size() && QStringView(u" \t\r\n").contains(json[at])) ++at;
  }

  bool Take(QStringView word) {
    SkipSpace();
    if (!json.sliced(at).startsWith(word)) return false;
    at += word.size();
    return true;
  }

  void Expect(QStringView word) {
    if (!Take(word)) Fail("unexpected character");
  }

  QChar Next() {
    if (at == json.size()) Fail("unexpected end");
    return json[at++];
  }

  SFSValue ReadValue(int depth) {
    // A tagged array takes two levels more than it does on the wire.
    if (depth > SFSValue::maxDepth + 2) Fail("nested too deeply");
    if (Take(u"{")) return ReadObject(depth);
    if (Take(u"[")) return ReadArray(depth);
    if (Take(u"\"")) return ReadString();
    if (Take(u"true")) return true;
    if (Take(u"false")) return false;
    if (Take(u"null")) return {};
    return ReadNumber();
  }

  SFSValue ReadObject(int depth) {
    std::vector<SFSEntry> entries;
    if (Take(u"}")) return SFSObject();
    do {
      Expect(u"\"");
      QString key = ReadString();
      Expect(u":");
      SFSValue value = ReadValue(depth + 1);
      if (key.startsWith(QString(2, tagMark))) {
        key.remove(0, 1);
      } else if (key.startsWith(tagMark) && entries.empty()) {
        if (auto typed = SFSValue::OfType(key.mid(1)); typed && Take(u"}")) {
          std::visit([&](auto& target) { this->Convert(value, target); }, typed->data);
          return *typed;
        }
      }
      entries.push_back({std::move(key), std::move(value)});
    } while (Take(u","));
    Expect(u"}");
    return SFSObject::FromEntries(std::move(entries));
  }

  SFSArray ReadArray(int depth) {
    SFSArray array;
    if (Take(u"]")) return array;
    do {
      array.Add(ReadValue(depth + 1));
    } while (Take(u","));
    Expect(u"]");
    return array;
  }

  QString ReadString() {
    QString text;
    for (QChar c = Next(); c != '"'; c = Next()) text += c == '\\' ? ReadEscape() : c;
    return text;
  }

  QChar ReadEscape() {
    const QChar c = Next();
    if (const auto index = QStringView(u"\"\\/bfnrt").indexOf(c); index >= 0)
      return u"\"\\/\b\f\n\r\t"[index];
    if (c != 'u') Fail("unknown escape");
    int code = 0;
    for (int i = 0; i < 4; ++i) {
      const auto digit = QStringView(u"0123456789abcdef").indexOf(Next().toLower());
      if (digit < 0) Fail("unknown escape");
      code = code * 16 + static_cast<int>(digit);
    }
    return QChar(code);
  }

  SFSValue ReadNumber() {
    const auto start = at;
    while (at < json.size() && QStringView(u"0123456789+-.eE").contains(json[at])) ++at;
    const QStringView digits = json.sliced(start, at - start);
    bool ok = false;
    if (const qint64 whole = digits.toLongLong(&ok); ok)
      return std::in_range<int>(whole) ? SFSValue(static_cast<int>(whole)) : SFSValue(whole);
    const double real = digits.toDouble(&ok);
    if (!ok) Fail("not a value");
    return real;
  }

  template <class T>
  T Require(const SFSValue& value) const {
    if (!value.As<T>()) Fail("a value does not fit its tag");
    return *value.As<T>();
  }

  qint64 RequireWhole(const SFSValue& value) const {
    return value.As<int>() ? *value.As<int>() : Require<qint64>(value);
  }

  double RequireReal(const SFSValue& value) const {
    if (const auto* name = value.As<QString>()) {  // "inf" or "nan"
      if (const double special = name->toDouble(); !std::isfinite(special)) return special;
    }
    return value.As<double>() ? *value.As<double>() : static_cast<double>(RequireWhole(value));
  }

  template <class T>
  void Convert(const SFSValue& value, T& target) const {
    if constexpr (isSFSTypedArray<T>) {
      for (const auto array = Require<SFSArray>(value); const SFSValue& plain : array.Values()) {
        typename T::value_type element{};
        Convert(plain, element);
        target.push_back(element);
      }
    } else if constexpr (std::is_same_v<T, SFSText>) {
      target.text = Require<QString>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      const double real = RequireReal(value);
      if (std::isfinite(real) && std::abs(real) > std::numeric_limits<T>::max())
        Fail("a number is too large");
      target = static_cast<T>(real);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      const qint64 whole = RequireWhole(value);
      target = static_cast<T>(whole);
      if (target != whole) Fail("a number is too large");
    } else {
      target = Require<T>(value);
    }
  }

  QStringView json;
  qsizetype at = 0;
};

}  // namespace

SFSObject SFSObject::NewFromJsonData(const QString& json) { return JsonReader(json).ReadDocument(); }

QString SFSObject::ToJson() const {
  JsonWriter writer;
  writer.Write(*this);
  return writer.json;
}
