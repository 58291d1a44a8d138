#pragma once

#include <QHash>
#include <QJsonObject>
#include <QUrl>
#include <map>
#include <memory>
#include <typeindex>

// One loaded key of the remote content: its asset.json and the cached files that it names.
class Asset {
 public:
  Asset(QJsonObject data, QHash<QString, QUrl> files) : data(std::move(data)), files(std::move(files)) {}

  // The picture that a value of the data names, for an Image's source; empty when the key has no such file.
  QUrl Picture(const QJsonValue& fileName) const { return files.value(fileName.toString()); }

  // The asset as a record. `static std::shared_ptr<T> T::FromAsset(const Asset&)` reads it, once, and
  // gives none for an asset of another kind.
  template <class T>
  std::shared_ptr<T> As() const {
    auto& record = records[typeid(T)];
    if (!record) record = T::FromAsset(*this);
    return std::static_pointer_cast<T>(record);
  }

  const QJsonObject data;

 private:
  QHash<QString, QUrl> files;
  mutable std::map<std::type_index, std::shared_ptr<void>> records;
};

using AssetPtr = std::shared_ptr<const Asset>;
