#pragma once

#include "normalgame/checkpoints/CheckPointView.h"
#include "normalgame/dialogs/GameOptionsDialog.h"

// The exit menu, with the checkpoints that this game has reached.
class GameOptionsDialogWithCheckpoints : public GameOptionsDialog {
  Q_OBJECT
  TEMPLATED(GameOptionsDialogWithCheckpoints)

 public:
  REFS(CheckPointView, checkPointViewList)

  static void Show(User& user, const IGamePtr& game) { Open<GameOptionsDialogWithCheckpoints>(user, game); }

 private:
  void Fill(User& player, const IGamePtr& played) override;
  void OnRestarted() override;
};
