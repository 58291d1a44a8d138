#pragma once

#include "app/games/GamePlayData.h"
#include "dicegrid/model/GridGameBoard.h"
#include "dicegrid/model/RuleModifier.h"
#include "tournament/model/GameEntry.h"

// A run in which each round is banked into one box of a board.
class DiceGridGame : public GameEntry {
 public:
  // Throws unless the boxes make a full rectangle.
  explicit DiceGridGame(const SFSObject& data);

  GameType Type() const override { return GameType::diceGrid; }
  QString AnalyticItemTypeName() const override { return "DiceGrid"; }

  QString name;
  int columnCount = 0;
  // The price of the first, second, ... revive.
  std::vector<ResourceListPtr> reviveIds;
  GridGameBoard gridGameBoard;
};

// The server's dice-grid games, and its ids for the kinds of rule modifier.
class DiceGridGameManager {
 public:
  // After the tournaments.
  static void Initialize(const SFSObject& commonData);

  static std::vector<DiceGridGamePtr> DiceGridGames();
  // Both throw for an unknown id.
  static DiceGridGamePtr GetDiceGridGame(int id);
  static RuleModifierType GetRuleModifierType(int id);
  static bool HasRuleModifierType(int id);

 private:
  GameEntries<DiceGridGame> games;
  Map<int, RuleModifierType> ruleModifierTypeMap;
};
