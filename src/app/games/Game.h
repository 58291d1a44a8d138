#pragma once

#include "app/resources/Resource.h"

class Settings;
struct Game;
using GamePtr = std::shared_ptr<const Game>;

// The rules of play that the server varies between games.
struct Game {
  // Each list is one way to pay.
  using PriceOptions = std::vector<ResourceListPtr>;

  static GamePtr New(const SFSObject& data);
  static GamePtr GetTutorialGameData(const Settings& settings);

  int id = 0;
  QString name;
  int roundCount = 0;
  std::optional<int> winScore;
  PriceOptions resetRoundResourceLists;
  PriceOptions untumbikResourceLists;
  PriceOptions extraDiceResourceLists;
  // For the first, second, ... hot dice of a round.
  std::optional<std::vector<int>> hotDiceBonus;
  ResourceListPtr winResourceList;
  ResourceListPtr loseResourceList;
  ResourceListPtr drawResourceList;
  bool useLadderUntumbik = false;
  int roundUnTumbikLimit = 0;
  // One entry per rung.
  std::vector<PriceOptions> ladderUntumbikCostIds;
};

// The server's game definitions.
class GameDataManager {
 public:
  // After the resource catalogue, which holds the prices.
  static void Initialize(const SFSObject& commonData);
  // Throws for an unknown id.
  static GamePtr GetGameData(int id);
};
