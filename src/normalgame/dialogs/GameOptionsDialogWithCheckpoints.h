#pragma once

#include "normalgame/checkpoints/CheckPointView.h"
#include "tournament/ingame/GameOptionsDialog.h"

// The exit menu, with the checkpoints that this game has reached.
class GameOptionsDialogWithCheckpoints : public GameOptionsDialog {
  Q_OBJECT
  TEMPLATED(GameOptionsDialogWithCheckpoints)

 public:
  REFS(CheckPointView, checkPointViewList)

  static void Show(User& user, const IGamePtr& game, PlayAgain again) {
    Open<GameOptionsDialogWithCheckpoints>(user, game, std::move(again));
  }

 private:
  void Fill(User& player, const IGamePtr& played) override;
  void OnRestarted() override;
};
