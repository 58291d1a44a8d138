/*
 * Rebuilds a saved run from the server's data and finds the modifiers that belong to a box.
 * DiceGridGameManager::Initialize has to run first: a modifier whose type is not yet in its map is
 * left null.
 */
#include "dicegrid/model/UserDiceGridGame.h"

UserDiceGridRuleModifier::UserDiceGridRuleModifier(const SFSObject& data)
    : id(data.GetInt("id")),
      userDiceGridGameId(data.GetInt("user_dice_grid_game_id")),
      ruleModifierTypeId(data.GetInt("rule_modifier_type_id")),
      state(data.GetSFSObject("state")) {
  // Asked first because the factory throws for an unknown id. Such a row keeps its raw state but
  // has no modifier.
  if (DiceGridGameManager::HasRuleModifierType(ruleModifierTypeId)) {
    ruleModifier = RuleModifierFactory::CreateRuleModifier(ruleModifierTypeId, state);
  }
}

UserDiceGridGame::UserDiceGridGame(const SFSObject& data)
    : completedRounds(data.GetSFSArray("rounds").Map(&Round::Create)),
      id(data.GetInt("id")),
      userId(data.GetInt("user_id")),
      diceGridGameId(data.GetInt("dice_grid_game_id")),
      score(data.FindInt("score")),
      reviveIndex(data.GetInt("revive_index")),
      hasOpenedReviveDialog(data.GetBool("has_opened_revive_dialog")),
      playedScores(data.GetSFSArray("played_scores").Map(&PlayedBox::New)),
      currentRound(Round::Create(Require(data.FindSFSObject("current_round"), "current_round"))) {
  for (const SFSObject& row : data.GetSFSArray("rule_modifiers").Objects()) ruleModifiers.emplace_back(row);
}

std::vector<RuleModifierPtr> UserDiceGridGame::GetRuleModifiers(int position) const {
  std::vector<RuleModifierPtr> found;
  for (const UserDiceGridRuleModifier& row : ruleModifiers) {
    // The pointers are shared, not copies: when a box steps its combo, the combo held by this run
    // changes too. A position without modifiers gives an empty list.
    if (row.ruleModifier && row.ruleModifier->GetPosition() == position) found.push_back(row.ruleModifier);
  }
  return found;
}
