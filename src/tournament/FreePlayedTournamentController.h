#pragma once

#include "platform/runtime/Component.h"
#include "tournament/TournamentHandler.h"

// Refreshes the player's free plays whenever its scene starts.
class FreePlayedTournamentController : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStarted() override { Shared<TournamentHandler>().GetTournamentFreePlays(); }
};
