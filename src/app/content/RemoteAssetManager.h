#pragma once

#include <QStringList>
#include <functional>

#include "platform/content/Asset.h"
#include "platform/runtime/Component.h"

// The remote content by key. The component downloads and loads every registered key after each login
// payload; the registry begins anew with it. A T is a record with `FromAsset` (see Asset::As).
class RemoteAssetManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  template <class T>
  using LoadSuccess = std::function<void(const std::shared_ptr<T>&)>;
  using LoadFailed = std::function<void(const QString& error)>;

  static inline Event<> AssetsDownloaded;
  static inline Event<> AssetsLoaded;
  // What is being downloaded, how far it is in words, and the fraction of the whole download.
  static inline Event<QString, QString, double> Progress;

  // `type` is the label that the loading screen shows while the key downloads.
  static void AddAsset(const QString& assetKey, const QString& type);
  static QStringList Keys();
  static bool RemoteAssetExists(const QString& key);

  // None when the key is not loaded, or is no T.
  static AssetPtr GetAsset(const QString& key);
  template <class T>
  static std::shared_ptr<T> GetAsset(const QString& key) {
    const AssetPtr asset = GetAsset(key);
    return asset ? asset->As<T>() : nullptr;
  }

  // Downloads the key if need be; a loaded one is handed over at once. Nothing is called once `owner` has
  // ended.
  template <class T>
  static Async<std::shared_ptr<T>> LoadAsset(const Owner* owner, const QString& key,
                                             LoadSuccess<T> success = {}, LoadFailed failed = {}) {
    return LoadAs<T>(*owner, key, std::move(success), std::move(failed));
  }

  static void ShowDownloadErrorMessage();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  template <class T>
  static Async<std::shared_ptr<T>> LoadAs(const Owner&, QString key, LoadSuccess<T> success,
                                          LoadFailed failed) {
    const AssetPtr asset = co_await LoadOnDemand(key);
    const std::shared_ptr<T> record = asset ? asset->As<T>() : nullptr;
    if (record && success) success(record);
    if (!record && failed) failed(LoadError(key));
    co_return record;
  }

  static Async<AssetPtr> LoadOnDemand(const QString& key);
  static QString LoadError(const QString& key);

  Task DataReceived();
  Async<bool> DownloadKeys();
};

// Names a key of the remote content from inside another asset.
struct AssetReference {
  QString key;
};

namespace AssetReferenceExtensions {

template <class T>
Async<std::shared_ptr<T>> LoadAsync(const Owner* owner, const AssetReference& assetReference) {
  return RemoteAssetManager::LoadAsset<T>(owner, assetReference.key);
}

}  // namespace AssetReferenceExtensions
