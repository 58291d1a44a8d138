/*
 * Ties a dialog to one game and one revive index, which Initialize stores for the button and reply
 * handlers to use later.
 */
#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/dialogs/WaitPopup.h"
#include "app/player/User.h"
#include "app/resources/PriceButton.h"
#include "dicegrid/play/DiceGridGameHandler.h"
#include "platform/runtime/Animator.h"

// After a round that banked nothing: pay to go on, or give the run up.
class DiceGridReviveDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(DiceGridReviveDialog)

 public:
  REF(Animator, animator)
  REF(Label, messageText)
  REF(Button, reviveButton)
  REF(PriceButton, priceButton)
  REF(Button, exitButton)
  REF(WaitPopup, waitIndicator)

  void Initialize(const DiceGridGamePtr& game, int index);

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;
  void OnReviveClicked();
  void OnReviveReceive();
  void OnGiveUpClicked();

  User& user = Shared<User>();
  DiceGridGameHandler& diceGridHandler = Shared<DiceGridGameHandler>();
  // Empty until Initialize; the revive handlers dereference it without a check.
  DiceGridGamePtr diceGridGame;
  // Index from zero into the game's reviveIds, and it must lie within that list, since the price
  // is read with at().
  int reviveIndex = 0;
};
