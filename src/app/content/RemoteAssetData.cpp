/*
 * Keeps the base address named by the route service and falls back to the build's own. The routed
 * address counts only while the build uses the router; otherwise the current server's address
 * applies.
 */
#include "app/content/RemoteAssetData.h"

#include "app/config/BuildSetting.h"
#include "platform/runtime/Shared.h"

namespace {

struct RoutedBase {
  QString url;
};

QString DefaultRemoteAssetUrl() {
  return BuildSetting::UseRouter() ? BuildSetting::Instance().contentUrl
                                   : BuildSetting::Server().remoteAssetUrl;
}

}  // namespace

QString RemoteAssetData::RemoteUrl() {
  const QString& routed = Shared<RoutedBase>().url;
  return BuildSetting::UseRouter() && !routed.isEmpty() ? routed : DefaultRemoteAssetUrl();
}

void RemoteAssetData::SetRemoteUrl(const QString& url) { Shared<RoutedBase>().url = url; }

QString RemoteAssetData::TransformFunc(const QString& location) {
  const QString defaultRemoteAssetUrl = DefaultRemoteAssetUrl();
  // An empty base would match at every position of the address, so there is nothing to replace and
  // the address stays as it is.
  if (defaultRemoteAssetUrl.isEmpty()) return location;
  return QString(location).replace(defaultRemoteAssetUrl, RemoteUrl());
}
