/*
 * Turns remote JSON assets into tournament art packs and looks them up by key. FromAsset accepts
 * or rejects an asset, and Find hands out a copy of a loaded pack.
 */
#include "tournament/art/TournamentAsset.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"

namespace {

TournamentPictures ReadPictures(const Asset& asset, const QJsonValue& data) {
  return {asset.Picture(data["scene"]), asset.Picture(data["hero"])};
}

BannerLook ReadBanner(const Asset& asset, const QJsonValue& data) {
  const QColor color(data["color"].toString());
  // A color that cannot be parsed becomes nullopt, and a lock that is missing or not a boolean
  // counts as present.
  return {ReadPictures(asset, data), color.isValid() ? std::optional(color) : std::nullopt,
          data["has_lock"].toBool(true)};
}

}  // namespace

std::shared_ptr<TournamentAsset> TournamentAsset::FromAsset(const Asset& asset) {
  const QJsonObject& data = asset.data;
  // Both banners mark an asset as a tournament pack; the leaderboard pictures are not required.
  if (!data.contains("menu_banner") || !data.contains("banner")) return nullptr;
  return std::make_shared<TournamentAsset>(TournamentAsset{
      ReadBanner(asset, data["menu_banner"]), ReadBanner(asset, data["banner"]),
      ReadPictures(asset, data["leaderboard_header"]), asset.Picture(data["leaderboard_title"])});
}

TournamentAsset TournamentAsset::Find(const QString& key) {
  const auto pack = RemoteAssetManager::GetAsset<TournamentAsset>(key);
  return pack ? *pack : TournamentAsset();
}

QUrl GamePicture(const IGamePtr& game) {
  // Either the game or the manager may be null, and both cases give an empty URL.
  const auto pictures = LiveopsAssetManager::Instance();
  return game && pictures ? pictures->GameSprite(game->Type()) : QUrl();
}
