#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Errors.h"

// Typed JSON. A record lists its members once, in the order in which they are written:
//   static void Describe(auto& self, auto& member) { member("UserId", self.userId); }
namespace Json {

enum class Naming { AsDeclared, CamelCase };
enum class Presence { Optional, Required };

// Malformed text, a value of the wrong type or a missing required member.
class Unreadable : public Failure {
 public:
  using Failure::Failure;
};

// Writes compact text by hand, because QJsonObject would sort the members.
class Writer {
 public:
  explicit Writer(Naming naming) : naming(naming) {}

  template <class T>
  void operator()(const QString& name, const T& value, Presence = Presence::Optional) {
    BeginMember(name);
    Write(value);
  }

  void Write(const QJsonValue& value);
  void Write(const QJsonObject& value) { Write(QJsonValue(value)); }
  void Write(const QString& value) { Write(QJsonValue(value)); }
  void Write(const char* value) { Write(QJsonValue(value)); }
  void Write(const QByteArray& bytes);
  void Write(Moment moment);

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : Write(QJsonValue());
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    text += '[';
    for (const T& element : list) {
      Separate();
      Write(element);
    }
    text += ']';
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      Write(static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      Write(QJsonValue(value));
    } else {
      text += '{';
      T::Describe(value, *this);
      text += '}';
    }
  }

  QString text;

 private:
  void Separate();
  void BeginMember(const QString& name);

  Naming naming;
};

// Matches names exactly and skips unknown members. An absent member keeps its empty value.
class Reader {
 public:
  explicit Reader(Naming naming, QJsonObject object = {}) : naming(naming), object(std::move(object)) {}

  template <class T>
  void operator()(const QString& name, T& value, Presence presence = Presence::Optional) const {
    if (const QJsonValue json = Member(name, presence); !json.isUndefined()) Read(json, value);
  }

  void Read(const QJsonValue& json, QJsonValue& value) const { value = json; }
  void Read(const QJsonValue& json, QJsonObject& value) const;
  void Read(const QJsonValue& json, bool& value) const;
  void Read(const QJsonValue& json, int& value) const;
  void Read(const QJsonValue& json, qint64& value) const;
  void Read(const QJsonValue& json, double& value) const;
  void Read(const QJsonValue& json, QString& value) const;
  void Read(const QJsonValue& json, QByteArray& bytes) const;
  void Read(const QJsonValue& json, Moment& moment) const;

  template <class T>
  void Read(const QJsonValue& json, std::optional<T>& value) const {
    value.reset();
    if (!json.isNull()) Read(json, value.emplace(T()));
  }

  template <class T>
  void Read(const QJsonValue& json, std::vector<T>& list) const {
    Expect(json.isArray() || json.isNull(), "an array");
    for (const QJsonValue element : json.toArray()) Read(element, list.emplace_back());
  }

  template <class T>
  void Read(const QJsonValue& json, T& value) const {
    if constexpr (std::is_enum_v<T>) {
      int number = 0;
      Read(json, number);
      value = static_cast<T>(number);
    } else {
      Reader members(naming);
      Read(json, members.object);
      T::Describe(value, members);
    }
  }

 private:
  static void Expect(bool holds, const char* what);
  QJsonValue Member(const QString& name, Presence presence) const;

  Naming naming;
  QJsonObject object;
};

// Any one value, a bare number or null too.
QJsonValue Parse(const QString& text);

template <class T>
QString Write(const T& value, Naming naming = Naming::AsDeclared) {
  Writer writer(naming);
  writer.Write(value);
  return writer.text;
}

template <class T>
T Read(const QJsonValue& json, Naming naming = Naming::AsDeclared) {
  T value{};
  Reader(naming).Read(json, value);
  return value;
}

// None for null and for text that does not read as a T.
template <class T>
std::optional<T> TryRead(const QString& text, Naming naming = Naming::AsDeclared) {
  try {
    return Read<std::optional<T>>(Parse(text), naming);
  } catch (const Unreadable&) {
    return std::nullopt;
  }
}

}  // namespace Json
