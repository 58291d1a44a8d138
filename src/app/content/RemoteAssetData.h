#pragma once

#include <QString>

// Where the remote content is.
namespace RemoteAssetData {

// The base address in effect: the build's default until the route service names another.
QString RemoteUrl();
void SetRemoteUrl(const QString& url);

// Moves an address of the catalogue from the build's default base to the one in effect.
QString TransformFunc(const QString& location);

}  // namespace RemoteAssetData
