#pragma once

#include "platform/runtime/Event.h"

// The app as the device sees it.
namespace Application {

// True when the window is minimised, false when it is back. No frames run in between.
inline Event<bool> PauseChanged;
// The program's host ends the app on this.
inline Event<> QuitRequested;

void SetPaused(bool paused);
bool IsPaused();
void Quit();

}  // namespace Application
