#pragma once

#include "Driver.h"

// From any page of the menu to that tournament's dialog, by taps. Waits until the dialog is filled.
inline void OpenTournament(Driver& driver, int tournamentId) {
  driver.Tap("tournamentsTab");
  driver.Tap(QString("banner%1/open").arg(tournamentId));
  driver.Wait("LeaderboardDialog/time");
}

// The same, and taps the play button.
inline void EnterTournament(Driver& driver, int tournamentId) {
  OpenTournament(driver, tournamentId);
  driver.Tap("LeaderboardDialog/play");
}
