#pragma once

#include <QColor>

#include "platform/content/Asset.h"

// The art of one skin, delivered as remote content.
struct CollectionAsset {
  static std::shared_ptr<CollectionAsset> FromAsset(const Asset& asset) { return Read(asset, asset.data); }

  // For a record inside another asset. None when `data` describes no skin.
  static std::shared_ptr<CollectionAsset> Read(const Asset& asset, const QJsonObject& data) {
    if (!data.contains("icon") || !data.contains("mesh_texture")) return nullptr;
    return std::make_shared<CollectionAsset>(CollectionAsset{asset.Picture(data["icon"]),
                                                             asset.Picture(data["mesh_texture"]),
                                                             QColor(data["pip_color"].toString())});
  }

  // The cover picture.
  QUrl icon;
  // A die's blank face, or the whole cup.
  QUrl meshTexture;
  QColor pipColor;
};
