#pragma once

#include <QString>
#include <optional>

// The web platform's base addresses, none with a trailing slash.
namespace Urls {

QString ProductionApiUrl();
QString DevelopmentApiUrl();
QString ProductionWebUrl();
QString DevelopmentWebUrl();

QString GetApiUrl(bool developmentMode);
QString GetWebUrl(bool developmentMode);

}  // namespace Urls

// Where the screen's safe area begins and ends, both in percent from the top.
struct Notch {
  static Notch OfScreen();

  int TopNotch() const {
    return static_cast<int>((screenHeight - (safeBottom + safeHeight)) / screenHeight * 100);
  }
  int BottomNotch() const { return static_cast<int>((screenHeight - safeBottom) / screenHeight * 100); }

  float screenHeight = 0;
  float safeBottom = 0;  // above the screen's lower edge
  float safeHeight = 0;
};

enum class PlatformErrorType { GetCoinError };

template <class T>
struct Response {
  bool HasError() const { return error.has_value(); }

  T result{};
  std::optional<PlatformErrorType> error;
};

struct GetCoinResponse {
  static void Describe(auto& self, auto& member) {
    member("resourceId", self.resourceId);
    member("amount", self.amount);
  }

  int resourceId = 0;
  int amount = 0;
};
