/*
 * Registers the localization table as remote content and copies it into a shared record once the
 * assets are loaded. GetValue reads that record, so before the first load it returns the keys
 * themselves.
 */
#include "app/content/LocalizationManager.h"

#include "app/content/RemoteAssetManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

constexpr auto assetKey = "localization";

struct LocalizationTable {
  QJsonObject localizationMapObject;
};

}  // namespace

QString LocalizationManager::GetValue(const QString& key) {
  // The key also stands in for an entry that is not a text.
  return Shared<LocalizationTable>().localizationMapObject.value(key).toString(key);
}

void LocalizationManager::OnStarted() {
  RemoteAssetManager::AddAsset(assetKey, "متن ها");
  RemoteAssetManager::AssetsLoaded.Subscribe(this, &LocalizationManager::ReadTable);
}

void LocalizationManager::ReadTable() {
  const AssetPtr asset = RemoteAssetManager::GetAsset(assetKey);
  if (!asset || !asset->data["Data"].isObject()) {
    // The table read earlier, if there is one, stays in use.
    Log::Error("The localization table is missing or cannot be read");
    return;
  }
  Shared<LocalizationTable>().localizationMapObject = asset->data["Data"].toObject();
}
