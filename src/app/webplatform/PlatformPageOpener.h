#pragma once

#include <functional>

#include "platform/runtime/Task.h"

// What a button does to open a platform page: it gets a token first if the platform has none, and ignores
// further presses for a while. A member of the button's component.
class PlatformPageOpener : public Owner {
 public:
  static constexpr double ButtonReactivateDelay = 4;

  // `openPage` runs once the platform is ready.
  explicit PlatformPageOpener(std::function<void()> openPage) : openPage(std::move(openPage)) {}

  void Press();
  // Takes the next press at once.
  void Release();
  // The same, and a press that still waits for its token opens nothing.
  void Abandon();

 private:
  Task EnableButtonAfterDelay(double seconds);
  // For the coin banner, this is OnGetAccessTokenReceivedForShop.
  void OnPlatformInitialized();
  void OnPlatformNotInitilized();

  std::function<void()> openPage;
  Owner waitingForToken;
  bool isItPressed = false;
};
