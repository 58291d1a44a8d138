#pragma once

#include <memory>

class NormalGame;
class RealtimeGame;
class DiceGridGame;
using NormalGamePtr = std::shared_ptr<NormalGame>;
using RealtimeGamePtr = std::shared_ptr<RealtimeGame>;
using DiceGridGamePtr = std::shared_ptr<DiceGridGame>;

// Hands the entry chosen in the menu to its game scene. Each value stays until the next hand-over.
class GamePlayData {
 public:
  static constexpr auto HINT_KEY = "gameplay_hint";

  static void SetNormalGameData(NormalGamePtr normalGame, bool newGame);
  static void SetDiceGridGameData(DiceGridGamePtr diceGridGame, bool newGame);
  static void SetRealtimeGameData(RealtimeGamePtr realtimeGame);

  static bool NewGame();
  static NormalGamePtr GetNormalGame();
  static RealtimeGamePtr GetRealtimeGame();
  static DiceGridGamePtr GetDiceGridGame();

  static bool HintEnabled();
};
