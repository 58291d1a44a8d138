/*
 * Fills one shared store of realtime games from the server's common data and answers lookups from
 * it. Initialize has to run before the lookups can find a game.
 */
#include "realtime/model/RealtimeGame.h"

#include "platform/runtime/Shared.h"

namespace {

GameEntries<RealtimeGame>& Entries() { return Shared<GameEntries<RealtimeGame>>(); }

}  // namespace

RealtimeGame::RealtimeGame(const SFSObject& data)
    : GameEntry(data),
      name(data.GetUtfString("name")),
      rollTime(data.GetInt("roll_time")),
      timeOutLimit(data.GetInt("timeout_limit")) {}

void RealtimeGameManager::Initialize(const SFSObject& commonData) {
  // Data without this array leaves the earlier games in place.
  if (const auto games = commonData.FindSFSArray("realtime_game_array")) {
    Entries().Replace(games->Map(&RealtimeGame::New));
  }
}

std::vector<RealtimeGamePtr> RealtimeGameManager::RealtimeGames() { return Entries().all; }

RealtimeGamePtr RealtimeGameManager::GetRealtimeGameById(int id) { return Entries().byId.Item(id); }

RealtimeGamePtr RealtimeGameManager::GetFreeRealtimeGame() {
  for (const RealtimeGamePtr& game : Entries().all) {
    // A game that fails either test is passed over, so the store's order decides between several
    // free games.
    if (!game->playCostId && !game->HasTournament()) return game;
  }
  return nullptr;
}
