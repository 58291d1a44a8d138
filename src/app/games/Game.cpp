/*
 * Turns the server's game rows into read-only Game objects and finds them by id. Initialize builds
 * a complete new map before it replaces the shared one, so a row that throws leaves the earlier
 * definitions in place. The tutorial's game is built from settings instead and does not enter the
 * map.
 */
#include "app/games/Game.h"

#include <QHash>

#include "app/resources/ResourceManager.h"
#include "app/settings/Settings.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

namespace {

struct GameDefinitions {
  QHash<int, GamePtr> gameDataMap;
};

Game::PriceOptions ReadPrices(const SFSArray& ids) { return ResourceManager::GetResourceLists(ids.Ints()); }

ResourceListPtr ListOf(ResourceType type, int amount) {
  return ResourceList::New({ResourceListItem::New(type, amount)});
}

// Two ways to pay: one token, or the given number of gems. Costs are negative amounts, so a price
// of 2 gives -1 token or -2 gems.
Game::PriceOptions TokenOrGems(ResourceType token, int gems) {
  return {ListOf(token, -1), ListOf(ResourceType::gem, -gems)};
}

}  // namespace

GamePtr Game::New(const SFSObject& data) {
  auto game = std::make_shared<Game>();
  game->id = data.GetInt("id");
  game->name = data.GetUtfString("name");
  game->roundCount = data.GetInt("round_count");
  // The Find calls are for keys that a row may lack; winScore then stays empty.
  game->winScore = data.FindInt("win_score");
  game->resetRoundResourceLists = ReadPrices(data.GetSFSArray("reset_round_cost_ids"));
  game->untumbikResourceLists = ReadPrices(data.GetSFSArray("untumbik_cost_ids"));
  game->extraDiceResourceLists = ReadPrices(data.GetSFSArray("extra_dice_cost_ids"));
  game->winResourceList = ResourceManager::GetOptionalResourceList(data.FindInt("win_earn_id"));
  game->loseResourceList = ResourceManager::GetOptionalResourceList(data.FindInt("lose_earn_id"));
  game->drawResourceList = ResourceManager::GetOptionalResourceList(data.FindInt("draw_earn_id"));
  game->useLadderUntumbik = data.GetBool("use_ladder_untumbik");
  game->roundUnTumbikLimit = data.GetInt("round_untumbik_limit");

  // Each rung is itself an array of price ids: [[4, 5], [6]] gives two rungs, the first priced
  // from ids 4 and 5.
  const SFSArray ladder = data.GetSFSArray("ladder_untumbik_cost_ids");
  for (int rung = 0; rung < ladder.Size(); ++rung) {
    game->ladderUntumbikCostIds.push_back(ReadPrices(ladder.GetSFSArray(rung)));
  }
  if (const auto bonus = data.FindSFSArray("hot_dice_bonus")) game->hotDiceBonus = bonus->Ints();
  return game;
}

GamePtr Game::GetTutorialGameData(const Settings& settings) {
  const auto price = [&](const char* key, int fallback) {
    return settings.GetInt("Tutorial", key, fallback);
  };
  // The id stays 0 and drawResourceList stays null, as nothing below sets them.
  auto game = std::make_shared<Game>();
  game->name = "Tutorial Game Data";
  game->roundCount = 10;
  game->winScore = 1000;
  game->resetRoundResourceLists = TokenOrGems(ResourceType::resetRound, price("resetRoundPrice", 2));
  game->untumbikResourceLists = TokenOrGems(ResourceType::untumbik, price("untumbikPrice", 2));
  game->extraDiceResourceLists = TokenOrGems(ResourceType::extraDice, price("extraDicePrice", 3));
  // A list of 0 xp rather than a null pointer, so that readers of the win and loss rewards find a
  // list.
  game->winResourceList = ListOf(ResourceType::xp, 0);
  game->loseResourceList = ListOf(ResourceType::xp, 0);
  game->hotDiceBonus = {100, 200, 300};
  return game;
}

void GameDataManager::Initialize(const SFSObject& commonData) {
  GameDefinitions next;
  for (const GamePtr& game : commonData.GetSFSArray("game_array").Map(&Game::New)) {
    // If an id comes twice, the later row wins.
    next.gameDataMap[game->id] = game;
  }
  Shared<GameDefinitions>() = std::move(next);
}

GamePtr GameDataManager::GetGameData(int id) {
  // An unknown id gives a null pointer here and so falls through to the throw.
  if (auto game = Shared<GameDefinitions>().gameDataMap.value(id)) return game;
  throw Failure(QString("game %1 not found").arg(id));
}
