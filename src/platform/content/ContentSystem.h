#pragma once

#include <QSet>
#include <functional>

#include "platform/content/Asset.h"
#include "platform/runtime/Task.h"

// The content host's catalogue and the cache of its files. A file is cached under its SHA-256 sum,
// so no name from the host ever becomes a path.
class ContentSystem : public Owner {
 public:
  // False when the catalogue cannot be had or read; the one before stays.
  Async<bool> UpdateCatalogue(QString url);
  bool Locates(const QString& key) const { return catalogue.contains(key); }

  // The bytes of the key that the cache lacks.
  qint64 DownloadSize(const QString& key);
  // False when a file fails or does not match its sum. `onProgress` gets the bytes so far.
  Async<bool> Download(QString key, std::function<void(qint64)> onProgress = {});
  // None unless the key is wholly cached and its data can be read.
  AssetPtr Load(const QString& key);

  // Applied to the address of every file.
  std::function<QString(const QString&)> transformFunc;

 private:
  struct File {
    static std::optional<File> FromJson(const QJsonObject& json);
    QString CacheName() const;
    bool Matches(const QByteArray& bytes) const;

    QString name;
    QString url;
    qint64 size = 0;
    QString sha256;
  };

  std::vector<File> MissingFiles(const QString& key);
  bool IsCached(const File& file);
  Async<bool> DownloadFile(File file, std::function<void(qint64)> onMoreBytes);

  QHash<QString, std::vector<File>> catalogue;
  QSet<QString> verified;
};
