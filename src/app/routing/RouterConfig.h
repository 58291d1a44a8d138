#pragma once

#include "platform/storage/Preferences.h"

// The route lookup's constants and what it keeps on the device.
namespace RouterConfig {

constexpr bool TTL_ENABLE = false;
constexpr int TTL = 180;
// For the whole of each answer, which is small and asked again a few times before the player hears of it.
constexpr int REQUEST_TIMEOUT_SEC = 5;
constexpr int RETRY_TIMES = 3;
constexpr auto KEY_ROUTER_URL = "router_url";
constexpr auto KEY_LOCALIZATION_NAME = "localization_name";
constexpr auto KEY_ROUTE_RESPONSE = "route_response";

inline bool HasSavedRouteApi() { return Preferences::HasKey(KEY_ROUTER_URL); }
inline QString GetSavedRouterUrl() { return Preferences::GetString(KEY_ROUTER_URL); }
inline void SaveRouterUrl(const QString& url) { Preferences::SetString(KEY_ROUTER_URL, url); }
inline void ClearSavedRouterUrl() { Preferences::DeleteKey(KEY_ROUTER_URL); }

inline QString GetReservedLocalizationName() { return Preferences::GetString(KEY_LOCALIZATION_NAME); }
inline void SetReservedLocalizationName(const QString& name) {
  Preferences::SetString(KEY_LOCALIZATION_NAME, name);
}

inline QString GetSavedResponse() { return Preferences::GetString(KEY_ROUTE_RESPONSE); }
inline void SaveResponse(const QString& json) { Preferences::SetString(KEY_ROUTE_RESPONSE, json); }
inline void ClearSavedResponse() { Preferences::DeleteKey(KEY_ROUTE_RESPONSE); }

}  // namespace RouterConfig
