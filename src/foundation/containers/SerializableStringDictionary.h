#pragma once

#include <QString>
#include <map>
#include <vector>

// A dictionary by text that is written down as a list of pairs.
template <class T>
class SerializableStringDictionary : public std::map<QString, T> {
 public:
  struct Pair {
    QString key;
    T value;
  };

  SerializableStringDictionary() = default;

  // A pair whose key is taken is kept under a generated one.
  explicit SerializableStringDictionary(const std::vector<Pair>& keyValuePairs) {
    for (const auto& [key, value] : keyValuePairs)
      this->emplace(this->contains(key) ? FreeKey() : key, value);
  }

  std::vector<Pair> KeyValuePairs() const {
    std::vector<Pair> pairs;
    for (const auto& [key, value] : *this) pairs.push_back({key, value});
    return pairs;
  }

 private:
  QString FreeKey() const {
    for (int n = 0;; ++n) {
      if (QString key = QString("key%1").arg(n); !this->contains(key)) return key;
    }
  }
};
