/*
 * Turns the server's catalogue into games and answers lookups by id. Initialize fills the map of
 * modifier types, builds each game whose boxes fill a rectangle, and swaps in the finished list
 * last. The static methods work on a single shared manager, reached through Registry.
 */
#include "dicegrid/model/DiceGridGame.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

bool HasFullBoard(const SFSObject& data) {
  const int columnCount = data.GetInt("column_count");
  // The column test comes first and guards the division. Nine rules in three columns pass and ten
  // do not; an empty list passes too.
  return columnCount > 0 && data.GetSFSArray("rules").Size() % columnCount == 0;
}

GridGameBoard ReadBoard(const SFSObject& data) {
  // Initialize filters such games out beforehand, so this catches a DiceGridGame constructed
  // directly.
  if (!HasFullBoard(data)) throw Failure("the boxes make no full board");
  const int columnCount = data.GetInt("column_count");
  const SFSArray rules = data.GetSFSArray("rules");
  std::vector<GridBoxData> boxes;
  boxes.reserve(rules.Size());
  for (int index = 0; index < rules.Size(); ++index) {
    // The place in the list fixes the place on the board: in three columns, index 5 lies in column
    // 2, row 1, both counted from zero. The inner list holds one dice count per layer.
    boxes.emplace_back(index, columnCount, rules.GetSFSArray(index).Ints());
  }
  return {std::move(boxes), columnCount};
}

std::optional<RuleModifierType> ParseRuleModifierType(const QString& name) {
  if (name == "None") return RuleModifierType::None;
  if (name == "Combo") return RuleModifierType::Combo;
  if (name == "Bomb") return RuleModifierType::Bomb;
  return std::nullopt;
}

DiceGridGameManager& Registry() { return Shared<DiceGridGameManager>(); }

}  // namespace

DiceGridGame::DiceGridGame(const SFSObject& data)
    : GameEntry(data),
      name(data.GetUtfString("name")),
      columnCount(data.GetInt("column_count")),
      reviveIds(ResourceManager::GetResourceLists(data.GetSFSArray("revive_costs_ids").Ints())),
      gridGameBoard(ReadBoard(data)) {}

void DiceGridGameManager::Initialize(const SFSObject& commonData) {
  const auto catalogue = commonData.FindSFSArray("dice_grid_game_array");
  // Without a catalogue the games and the type map both stay as they were.
  if (!catalogue) return;

  for (const SFSObject& data : commonData.GetSFSArray("rule_modifier_type_array").Objects()) {
    // A name unknown here stays out of the map, so HasRuleModifierType can tell callers to skip it
    // before a lookup throws.
    if (const auto type = ParseRuleModifierType(data.GetUtfString("name"))) {
      Registry().ruleModifierTypeMap.SetItem(data.GetInt("id"), *type);
    }
  }

  std::vector<DiceGridGamePtr> playable;
  for (const SFSObject& data : catalogue->Objects()) {
    // Tested before construction, because the constructor throws and one bad game would otherwise
    // stop the loading of the rest.
    if (HasFullBoard(data)) {
      playable.push_back(std::make_shared<DiceGridGame>(data));
    } else {
      Log::Warning(
          QString("Dice-grid game %1 is skipped: its boxes make no full board").arg(data.GetInt("id")));
    }
  }
  Registry().games.Replace(std::move(playable));
}

std::vector<DiceGridGamePtr> DiceGridGameManager::DiceGridGames() { return Registry().games.all; }

DiceGridGamePtr DiceGridGameManager::GetDiceGridGame(int id) { return Registry().games.byId.Item(id); }

RuleModifierType DiceGridGameManager::GetRuleModifierType(int id) {
  return Registry().ruleModifierTypeMap.Item(id);
}

bool DiceGridGameManager::HasRuleModifierType(int id) { return Registry().ruleModifierTypeMap.Has(id); }
