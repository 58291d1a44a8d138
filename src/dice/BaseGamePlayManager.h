#pragma once

#include "dice/board/BankButton.h"
#include "dice/board/DiceBoardController.h"
#include "dice/effects/GameEventEffectManager.h"
#include "dice/effects/HotDiceBonusController.h"
#include "dice/score/PlayerScorePanel.h"

// Base of the managers of the game scenes: the pieces that their seats play on.
class BaseGamePlayManager : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // The dice grid keeps its score on its own board.
  OPTIONAL_REF(PlayerScorePanel, playerScorePanel)
  REF(DiceBoardController, diceBoardController)
  REF(BankButton, bankButton)
  REF(GameEventEffectManager, effectManager)
  REF(HotDiceBonusController, hotDiceBonusController)

 protected:
  // For a player who has the board alone: their own skins, and every control off until the game arrives.
  void SetUpSoloBoard(User& user, const GamePtr& game, bool withHints);
};
