#pragma once

#include <QVariantMap>
#include <algorithm>
#include <limits>

#include "platform/sfs/SFSObject.h"

namespace ExtensionMethods {

// For numbers that the server sends now as an int, now as a long. 0 for a missing key.
inline qint64 GetLongOrInt(const SFSObject& object, const QString& key) {
  try {
    return object.GetLong(key);
  } catch (const SFSTypeError&) {
    return object.GetInt(key);
  }
}

// Amounts from outside are summed in a long and held to an int's range rather than wrapping.
inline int ClampToInt(qint64 value) {
  return static_cast<int>(
      std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// T's default when the key is missing or holds another type: nothing is converted.
template <class T>
T Get(const QVariantMap& parameters, const QString& key) {
  const QVariant value = parameters.value(key);
  return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : T{};
}

}  // namespace ExtensionMethods
