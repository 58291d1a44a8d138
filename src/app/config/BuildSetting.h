#pragma once

#include <QJsonObject>
#include <QStringList>
#include <vector>

#include "platform/analytics/Analytics.h"

enum class Stores { CafeBazaar, Myket };
enum class Platforms { android, ios, Windows, MacOS, Linux };

// As the wire spells them.
QString NameOf(Stores store);
QString NameOf(Platforms platform);

// A game server, with the base address of its remote content.
struct Server {
  QString name = "Local";
  QString ip = "localhost";
  int port = 8080;
  QString remoteAssetUrl = {};

  bool operator==(const Server&) const = default;
};

// What one build of the app is made for: its store, its way to the game server, its addresses and keys.
struct BuildSetting {
  enum class EndpointTypes { Router, FromList, Custom };

  // The build's own settings, until it is assigned others.
  static BuildSetting& Instance();
  // The build's settings with these keys replaced. Both throw a Failure that names the bad key.
  static BuildSetting FromJson(const QJsonObject& overrides);
  static BuildSetting FromFile(const QString& path);

  static bool UseRouter() { return Instance().endPointType == EndpointTypes::Router; }
  static const ::Server& Server() { return Instance().currentServer; }
  // Names the local data file and the stored account.
  static QString ServerName() { return UseRouter() ? "Router" : Server().name; }

  Stores selectedStoreList = Stores::CafeBazaar;
  Platforms selectedPlatform = Platforms::android;
  EndpointTypes endPointType = EndpointTypes::Router;
  ::Server currentServer;
  bool developmentBuild = false;

  QStringList routeUrls;
  // The base that the content catalogue's addresses carry.
  QString contentUrl;
  QString termsUrl;
  QString supportUrl;
  QString telegramUrl;
  QString instagramUrl;
  QString platformPageUrl;
  QString platformApiUrl;
  QString developmentPlatformPageUrl;
  QString developmentPlatformApiUrl;

  QString dieKey;
  // The public key of the selected store's billing.
  QString storeKey;
  Analytics::Keys analytics;
};
