/*
 * Builds normal games from server data, or by hand for the tutorial, and keeps the server's in a
 * shared table. A game resolves its own Game and Tournament, where id 0 leads to the tutorial's
 * instead of the base class lookup. Checkpoint ids become pointers in the constructor, so the
 * checkpoint catalogue must be loaded first.
 */
#include "normalgame/model/NormalGame.h"

#include "app/settings/Settings.h"
#include "platform/runtime/Shared.h"

namespace {

constexpr int tutorialId = 0;

GameEntries<NormalGame>& Entries() { return Shared<GameEntries<NormalGame>>(); }

CheckPointPtr ChestAt(int score, ResourceType chest) {
  // Both tutorial chests get id 2, so the id does not tell them apart.
  return std::make_shared<CheckPoint>(
      CheckPoint{2, ResourceList::New({ResourceListItem::New(chest, 1)}), score});
}

}  // namespace

NormalGame::NormalGame(const SFSObject& data)
    : GameEntry(data),
      comboMultiplierStart(data.FindInt("combo_multiplier_start").value_or(1)),
      comboMultiplierStep(data.GetInt("combo_multiplier_step")) {
  for (const int checkPointId : data.GetSFSArray("check_points_ids").Ints()) {
    checkPoints.push_back(CheckPointManager::GetCheckPoints(checkPointId));
  }
}

NormalGamePtr NormalGame::TutorialNormalGame() {
  auto game = std::make_shared<NormalGame>();
  game->gameId = tutorialId;
  game->tournamentId = tutorialId;
  // The first is null if the catalogue lacks the configured id; CheckpointController then gives
  // its view to the first chest.
  game->checkPoints = {
      CheckPointManager::GetCheckPoints(Shared<Settings>().GetInt("Tutorial", "checkpointID", 1)),
      ChestAt(5000, ResourceType::silverChest), ChestAt(10000, ResourceType::goldenChest)};
  return game;
}

GamePtr NormalGame::GetGame() const {
  return gameId == tutorialId ? Game::GetTutorialGameData(Shared<Settings>()) : GameEntry::GetGame();
}

TournamentPtr NormalGame::GetTournament() const {
  return tournamentId == tutorialId ? Tournament::TutorialTournament() : GameEntry::GetTournament();
}

void NormalGameManager::Initialize(const SFSObject& commonData) {
  const auto games = commonData.FindSFSArray("normal_game_array");
  // Data without the key leaves the present games as they are.
  if (!games) return;
  Entries().Replace(games->Map([](const SFSObject& data) { return std::make_shared<NormalGame>(data); }));
}

std::vector<NormalGamePtr> NormalGameManager::NormalGames() { return Entries().all; }

NormalGamePtr NormalGameManager::GetNormalGame(int id) { return Entries().byId.Item(id); }
