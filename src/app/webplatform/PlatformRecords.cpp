/*
 * Supplies the platform's addresses from the build settings, with the development flag choosing
 * the set, and describes the window's safe area for the pages.
 */
#include "app/webplatform/PlatformRecords.h"

#include <QQuickWindow>

#include "app/config/BuildSetting.h"
#include "platform/runtime/Stage.h"

namespace Urls {

QString ProductionApiUrl() { return BuildSetting::Instance().platformApiUrl; }
QString DevelopmentApiUrl() { return BuildSetting::Instance().developmentPlatformApiUrl; }
QString ProductionWebUrl() { return BuildSetting::Instance().platformPageUrl; }
QString DevelopmentWebUrl() { return BuildSetting::Instance().developmentPlatformPageUrl; }

QString GetApiUrl(bool developmentMode) { return developmentMode ? DevelopmentApiUrl() : ProductionApiUrl(); }
QString GetWebUrl(bool developmentMode) { return developmentMode ? DevelopmentWebUrl() : ProductionWebUrl(); }

}  // namespace Urls

Notch Notch::OfScreen() {
  // Nothing covers any part of a desktop window.
  const auto height = static_cast<float>(Stage::Current().Window().height());
  // The whole window is safe. With a height of 1080, TopNotch gives (1080 - 1080) / 1080 * 100 = 0
  // and BottomNotch gives 1080 / 1080 * 100 = 100.
  return {.screenHeight = height, .safeBottom = 0, .safeHeight = height};
}
