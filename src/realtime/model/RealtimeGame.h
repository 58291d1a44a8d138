#pragma once

#include "app/games/GamePlayData.h"
#include "tournament/model/GameEntry.h"

// A timed one-against-one match, as the catalogue offers it.
class RealtimeGame : public GameEntry {
 public:
  static RealtimeGamePtr New(const SFSObject& data) { return std::make_shared<RealtimeGame>(data); }

  explicit RealtimeGame(const SFSObject& data);

  GameType Type() const override { return GameType::realtime; }
  QString AnalyticItemTypeName() const override { return "RealtimeTournaments"; }

  QString AnalyticsEventName() const { return PlayCost() ? "PvPRealtime" : "FreePvPRealtime"; }
  bool HasTimeOutLimit() const { return timeOutLimit > 0 && timeOutLimit < GetGame()->roundCount; }

  QString name;
  // Seconds per turn.
  int rollTime = 0;
  // So many timed-out turns end a player's match.
  int timeOutLimit = 0;
};

// The server's realtime games.
class RealtimeGameManager {
 public:
  // After the tournaments.
  static void Initialize(const SFSObject& commonData);

  static std::vector<RealtimeGamePtr> RealtimeGames();
  // Throws for an unknown id.
  static RealtimeGamePtr GetRealtimeGameById(int id);
  // The first with neither a price nor a tournament, or none.
  static RealtimeGamePtr GetFreeRealtimeGame();
};
