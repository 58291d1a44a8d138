#pragma once

#include <functional>

// The messages that stop the game. None can be dismissed, and each outlasts a scene change.
namespace FatalMessages {

// These three offer to reload the whole app, and only while no such offer is open.
void ShowConnectionError();
void ShowUnexpectedError();
void ShowDownloadError();

void ShowRestrictedAccount(std::function<void()> openSupport);
void ShowBanned(std::function<void()> openSupport);
void ShowTooManyAccounts(std::function<void()> goOn);

// Runs a step that the game cannot go on without: what it throws, or an error caught by what it started, is
// reported and shows the unexpected error.
void RunOrReload(const std::function<void()>& step);

}  // namespace FatalMessages
