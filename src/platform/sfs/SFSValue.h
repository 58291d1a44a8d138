#pragma once

#include <QByteArray>
#include <variant>

#include "platform/sfs/SFSObject.h"

// A string that may be longer than a UTF string's 32,767 bytes.
struct SFSText {
  QString text;
  bool operator==(const SFSText&) const = default;
};

// One typed value of an SFSObject or SFSArray.
class SFSValue {
 public:
  using Data = std::variant<std::monostate, bool, qint8, qint16, int, qint64, float, double, QString,
                            std::vector<bool>, QByteArray, std::vector<qint16>, std::vector<int>,
                            std::vector<qint64>, std::vector<float>, std::vector<double>,
                            std::vector<QString>, SFSArray, SFSObject, SFSText>;

  // Neither bytes nor JSON may nest deeper: both are read by recursion.
  static constexpr int maxDepth = 64;

  SFSValue() = default;
  template <class T>
  requires(!std::is_same_v<T, SFSValue>) SFSValue(T value) : data(std::in_place_type<T>, std::move(value)) {}

  // An empty value of the type with that TypeName.
  static std::optional<SFSValue> OfType(const QString& name);

  QString TypeName() const;
  bool IsNull() const { return data.index() == 0; }

  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }

  bool operator==(const SFSValue&) const = default;

  Data data;
};

struct SFSEntry {
  QString key;
  SFSValue value;
};

// True for the arrays whose elements all have one type, the byte array among them.
template <class T>
constexpr bool isSFSTypedArray = std::is_same_v<T, QByteArray>;
template <class T>
inline constexpr bool isSFSTypedArray<std::vector<T>> = true;
