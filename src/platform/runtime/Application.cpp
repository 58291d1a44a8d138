/*
 * Keeps the shared pause state and passes pause changes and quit requests on as events.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Shared.h"

namespace {

struct Pause {
  bool on = false;
};

}  // namespace

void Application::SetPaused(bool paused) {
  // The new state is stored before the raise, so a handler that asks IsPaused gets the new answer.
  // Setting the same state again raises nothing.
  if (std::exchange(Shared<Pause>().on, paused) != paused) PauseChanged.RaiseGuarded(paused);
}

bool Application::IsPaused() { return Shared<Pause>().on; }

void Application::Quit() { QuitRequested.Raise(); }
