/*
 * Downloads and loads the registered keys of the remote content and hands the loaded assets out by
 * key. Each login payload starts DataReceived, which updates the catalogue, drops keys it lacks,
 * downloads the rest, raises AssetsDownloaded, loads everything a frame later and raises
 * AssetsLoaded. A failed catalogue update, a failed download or a missing picture container ends
 * the run with the error message instead. Keys, labels and assets live in one shared registry,
 * which is emptied when the component is destroyed.
 */
#include "app/content/RemoteAssetManager.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetData.h"
#include "app/link/FatalMessages.h"
#include "app/link/InitialDataHandler.h"
#include "foundation/utility/Statics.h"
#include "platform/content/ContentSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"

namespace {

struct AssetRegistry : Owner {
  void Register(const QString& key) {
    if (!keys.contains(key)) keys.append(key);
  }

  // Takes the key by value, since the coroutine needs it after the caller's reference may have
  // ended.
  Async<AssetPtr> Load(QString key) {
    if (const AssetPtr loaded = assets.value(key)) co_return loaded;
    if (!content.Locates(key)) co_return nullptr;
    co_await content.Download(key);
    const AssetPtr asset = content.Load(key);
    // A key that was not registered joins the registry here, so later calls find it loaded and the
    // next LoadAll includes it. One already registered is left for LoadAll to store.
    if (asset && !keys.contains(key)) {
      keys.append(key);
      assets.insert(key, asset);
    }
    co_return asset;
  }

  void DropUnknownKeys() {
    // Walks a copy, because the loop removes entries from the list itself.
    for (const QString& key : QStringList(keys)) {
      if (content.Locates(key)) continue;
      Log::Error("The content catalogue has no key " + key);
      keys.removeOne(key);
    }
  }

  void LoadAll() {
    assets.clear();
    for (const QString& key : keys) assets.insert(key, content.Load(key));
  }

  void Reset() {
    content.CancelPending();
    keys.clear();
    assets.clear();
    keyTypeMap.clear();
  }

  ContentSystem content;
  QStringList keys;
  QHash<QString, AssetPtr> assets;
  QHash<QString, QString> keyTypeMap;
};

AssetRegistry& Registry() { return Shared<AssetRegistry>(); }

}  // namespace

void RemoteAssetManager::AddAsset(const QString& assetKey, const QString& type) {
  // Adding a key again replaces its label, but the key stays listed once.
  Registry().keyTypeMap.insert(assetKey, type);
  Registry().Register(assetKey);
}

QStringList RemoteAssetManager::Keys() { return Registry().keys; }

bool RemoteAssetManager::RemoteAssetExists(const QString& key) { return Registry().content.Locates(key); }

AssetPtr RemoteAssetManager::GetAsset(const QString& key) { return Registry().assets.value(key); }

Async<AssetPtr> RemoteAssetManager::LoadOnDemand(const QString& key) { return Registry().Load(key); }

QString RemoteAssetManager::LoadError(const QString& key) {
  return RemoteAssetExists(key) ? "Unknown error while loading key = '" + key + "'"
                                : "Resource with key = '" + key + "' doesn't exist";
}

void RemoteAssetManager::ShowDownloadErrorMessage() { FatalMessages::ShowDownloadError(); }

void RemoteAssetManager::OnCreated() {
  // Has to be in place before the catalogue is used, so that its addresses are moved to the base
  // in effect.
  Registry().content.transformFunc = RemoteAssetData::TransformFunc;
  InitialDataHandler::OnDataReceived.Subscribe(this, [this] {
    // Comes before the new run, which it would otherwise cancel as well.
    CancelPending();
    DataReceived();
  });
}

void RemoteAssetManager::OnDestroyed() { Registry().Reset(); }

Task RemoteAssetManager::DataReceived() {
  AssetRegistry& registry = Registry();
  if (!co_await registry.content.UpdateCatalogue(RemoteAssetData::RemoteUrl() + "/catalog.json"))
    co_return ShowDownloadErrorMessage();
  // Done before the download, so that a key the catalogue lacks is logged and left out rather than
  // asked for.
  registry.DropUnknownKeys();
  if (!co_await DownloadKeys()) co_return ShowDownloadErrorMessage();
  AssetsDownloaded.Raise();

  // Leaves the listeners of AssetsDownloaded a frame before the loading starts.
  co_await NextFrame();
  registry.LoadAll();
  // Every screen draws from the container; any other key may be missing.
  if (!LiveopsAssetManager::Instance()) co_return ShowDownloadErrorMessage();
  AssetsLoaded.Raise();
}

Async<bool> RemoteAssetManager::DownloadKeys() {
  ContentSystem& content = Registry().content;
  std::vector<std::pair<QString, qint64>> wanted;
  qint64 totalSize = 0;
  for (const QString& key : Keys()) {
    const qint64 size = content.DownloadSize(key);
    // A key with nothing to download is skipped, so the counter and the total cover only real
    // downloads.
    if (size > 0) wanted.emplace_back(key, size);
    totalSize += size;
  }

  qint64 totalDownloadedSize = 0;
  int counter = 1;
  for (const auto& entry : wanted) {
    const QString label = "دانلود " + Registry().keyTypeMap.value(entry.first);
    const qint64 downloadSize = entry.second;
    // Shared with the callback, so the count outlives whichever of the two ends first. The
    // callback sets the bytes so far, it does not add to them.
    const auto downloadedBytes = std::make_shared<qint64>(0);
    const auto download =
        content.Download(entry.first, [downloadedBytes](qint64 bytes) { *downloadedBytes = bytes; });
    while (download.IsRunning()) {
      const QString progress =
          QString("(%1/%2) %3/%4")
              .arg(Statics::ToByteSize(*downloadedBytes), Statics::ToByteSize(downloadSize))
              .arg(counter)
              .arg(wanted.size());
      // The fraction spans all keys: with sizes 300 and 100, half of the second gives (300 + 50) /
      // 400 = 0.875. The cast comes before the division, which would otherwise cut to whole
      // numbers.
      Progress.Raise(label, progress,
                     static_cast<double>(totalDownloadedSize + *downloadedBytes) / totalSize);
      co_await NextFrame();
    }
    // The download has ended by now; this fetches its outcome, and the first failure stops the
    // rest.
    if (!co_await download) co_return false;
    totalDownloadedSize += downloadSize;
    ++counter;
  }
  co_return true;
}
