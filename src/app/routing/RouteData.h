#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "platform/runtime/Clock.h"

struct VersionData {
  enum class States { up_to_date, patch_update, soft_update, hard_update };

  States state = States::up_to_date;
  QString updateLog;
  QString newVersionUrl;
};

struct ServerData {
  QString host;
  std::vector<int> ports;
};

struct LocalizationData {
  std::optional<QString> name;
  QString liveopsUrl;
};

struct AnnouncementData {
  int id = 0;
  QString title;
  QString message;
  QString url;
};

struct MaintenanceData {
  QString message;
  std::optional<Moment> until;
};

// The route service's answer. A member that it leaves out reads as empty.
struct RouteData {
  enum class ErrorCodes {
    none,
    unexpected,
    no_require_params,
    empty_result,
    client_out_of_date,
    under_maintenance
  };

  // None for an empty object, one with a member of the wrong type, or a port outside 1 to 65535.
  static std::optional<RouteData> FromJson(const QJsonObject& json);

  ErrorCodes errorCode = ErrorCodes::none;
  VersionData version;
  ServerData server;
  LocalizationData localization;
  std::optional<AnnouncementData> announcement;
  MaintenanceData maintenance;
  // Seconds from the start of the lookup.
  double routeTime = 0;
};
