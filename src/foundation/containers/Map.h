#pragma once

#include <QDebug>
#include <QMetaEnum>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"

// An associative array in insertion order, searched linearly: for catalogues of tens of entries.
template <class K, class V>
class Map {
 public:
  using Pair = std::pair<K, V>;

  // Throws a Failure for an absent key.
  const V& Item(const K& key) const {
    const auto pair = std::ranges::find(keyValues, key, &Pair::first);
    if (pair == keyValues.end()) throw Failure(QString("%1 not found").arg(TextOf(key)));
    return pair->second;
  }

  // `fallback` for an absent key.
  V ItemOr(const K& key, V fallback) const {
    const auto pair = std::ranges::find(keyValues, key, &Pair::first);
    return pair == keyValues.end() ? std::move(fallback) : pair->second;
  }

  // A key that is already there keeps its place.
  void SetItem(const K& key, V value) {
    const auto pair = std::ranges::find(keyValues, key, &Pair::first);
    if (pair == keyValues.end()) {
      keyValues.emplace_back(key, std::move(value));
    } else {
      pair->second = std::move(value);
    }
  }

  bool Has(const K& key) const { return std::ranges::find(keyValues, key, &Pair::first) != keyValues.end(); }
  void Clear() { keyValues.clear(); }

  // `key` is a function or a member, such as &Collection::id.
  template <class Key>
  void Fill(const std::vector<V>& values, Key key) {
    Clear();
    for (const V& value : values) SetItem(std::invoke(key, value), value);
  }

  const std::vector<Pair>& KeyValues() const { return keyValues; }

  std::vector<V> Values() const {
    std::vector<V> values;
    for (const Pair& pair : keyValues) values.push_back(pair.second);
    return values;
  }

  QString ToString() const {
    QString text;
    for (const auto& [key, value] : keyValues) text += TextOf(key) + " -> " + TextOf(value) + "\n";
    return text;
  }

 private:
  template <class T>
  static QString TextOf(const T& value) {
    if constexpr (requires { qt_getEnumName(value); }) {
      return QMetaEnum::fromType<T>().valueToKey(static_cast<int>(value));
    } else if constexpr (std::is_enum_v<T>) {
      return QString::number(static_cast<int>(value));
    } else if constexpr (requires { value.get(); }) {
      return TextOf(value.get());
    } else {
      QString text;
      QDebug(&text).noquote().nospace() << value;
      return text;
    }
  }

  std::vector<Pair> keyValues;
};
