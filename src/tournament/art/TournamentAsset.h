#pragma once

#include <QColor>

#include "app/games/IGame.h"
#include "platform/content/Asset.h"

// A scene, and the figure that stands before it.
struct TournamentPictures {
  QUrl scene;
  QUrl hero;
};

// The look of one of a tournament's banners. An empty one gives the plain built-in banner.
struct BannerLook {
  TournamentPictures pictures;
  std::optional<QColor> color;
  // A banner without a lock lets in players of every level.
  bool hasLock = true;
};

// A tournament's art pack, delivered as remote content.
struct TournamentAsset {
  // None for an asset of another kind.
  static std::shared_ptr<TournamentAsset> FromAsset(const Asset& asset);
  // An empty pack when that key is not loaded.
  static TournamentAsset Find(const QString& key);

  BannerLook menuBanner;
  BannerLook banner;
  TournamentPictures leaderboardHeader;
  QUrl leaderboardTitle;
};

// The picture of a game's mode; none for no game.
QUrl GamePicture(const IGamePtr& game);
