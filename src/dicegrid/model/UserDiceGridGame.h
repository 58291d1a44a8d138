#pragma once

#include "dice/rules/Round.h"
#include "dicegrid/model/DiceGridGame.h"

// One modifier on the board of a saved run.
struct UserDiceGridRuleModifier {
  explicit UserDiceGridRuleModifier(const SFSObject& data);

  RuleModifierType GetRuleModifierType() const {
    return ruleModifier ? ruleModifier->GetType() : RuleModifierType::None;
  }

  int id = 0;
  int userDiceGridGameId = 0;
  int ruleModifierTypeId = 0;
  SFSObject state;
  // None for a kind that this client does not know.
  RuleModifierPtr ruleModifier;
};

// How far one box has been played.
struct PlayedBox {
  static PlayedBox New(const SFSObject& data) {
    return {data.GetInt("layer"), data.GetSFSArray("scores").Ints()};
  }

  int layer = 0;
  // For each layer; negative where nothing has been banked.
  std::vector<int> scores;
};

// The player's dice-grid run in progress, as the server keeps it.
struct UserDiceGridGame {
  UserDiceGridGame() = default;
  explicit UserDiceGridGame(const SFSObject& data);

  DiceGridGamePtr GetDiceGridGame() const { return DiceGridGameManager::GetDiceGridGame(diceGridGameId); }
  std::vector<RuleModifierPtr> GetRuleModifiers(int position) const;

  std::vector<Round> completedRounds;
  int id = 0;
  int userId = 0;
  int diceGridGameId = 0;
  std::optional<int> score;
  // How many revives were bought, and so the index of the next one's price.
  int reviveIndex = 0;
  // The run waits for the choice between reviving and giving up.
  bool hasOpenedReviveDialog = false;
  // By box index.
  std::vector<PlayedBox> playedScores;
  Round currentRound;
  std::vector<UserDiceGridRuleModifier> ruleModifiers;
};
