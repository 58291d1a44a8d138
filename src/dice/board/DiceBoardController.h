#pragma once

#include "app/games/Game.h"
#include "dice/board/BankButton.h"
#include "dice/board/CupController.h"
#include "dice/board/RuleScoreController.h"
#include "dice/board/SkinLoader.h"
#include "dice/powerups/GameUiLadderViewController.h"
#include "dice/powerups/PowerUpManager.h"
#include "dice/rules/Round.h"

class User;

// One player's turn on screen. Each die is in the cup, on the tray or in a roll row. The board knows the
// scoring rules, but neither the server nor the game mode: a seat drives it and listens to it.
class DiceBoardController : public Component {
  Q_OBJECT
  TEMPLATED(DiceBoardController)

 public:
  REF(RuleScoreController, ruleScoreController)
  REF(CupController, cup)
  // Both by die index.
  REFS(DiceItem, diceItems)
  REFS(QQuickItem, dicePlaces)
  REF(QQuickItem, blockObject)
  REF(BankButton, bankButton)
  REF(QQuickItem, messageTransform)
  REF(QQuickItem, messageObject)
  STATE(QString, messageText, {})
  REF(PowerUpManager, powerUpManager)
  REF(GameUiLadderViewController, gameUiLadderViewController)
  REF(Button, infoButton)
  REF(Button, infoWithoutUntumbikButton)

  void Init(User& user, const GamePtr& definition);
  // These three throw, and change nothing, when a die has an impossible index or value.
  // A restore raises the score events of the rows that it fills.
  void LoadRound(const Round& round);
  void SetDices(const std::vector<Dice>& dices);
  void SetDice(const Dice& dice) { SetDices({dice}); }

  // A reveal that fails shows the fatal dialog and throws.
  void NextDice();
  // For the extra die, which keeps its roll index.
  void NextVal(DiceItem* diceItem);
  void ResetDiceRollIndices();
  void NextRollIndex() { ruleScoreController->Next(); }

  // From a collect until the next roll has landed, the dice take no taps.
  // ClearBoard and LoadRound abandon a roll in the air, and with it whatever waits for that roll.
  Task Roll();
  Task CollectTrayDices();
  Task CollectLastRolledDices();
  Task ClearBoard();
  Task CollectDiceToCup(DiceItem* diceItem) { return Collect({diceItem}); }
  Task CollectDiceToCup(int index) { return CollectDiceToCup(Item(index)); }
  // Replays a rival's choice, given as a bit field. It raises no OnHotDice.
  Task PickDices(int diceIndices);

  // The feedback of an accepted power-up.
  void ResetRound();
  void Untumbik();
  void LadderUntumbik();
  void ExtraDiceMode(bool activate);
  bool SetLadderUntumbikData(const GamePtr& definition, int score, int untumbik, int roundIndex,
                             int multiplier);

  void ShowMessage(const QString& message, double delay);
  void HideMessage();
  void Block(bool block) { blockObject->setVisible(block); }
  void ToggleCup(bool enable) { cup->SetEnable(enable); }
  void ToggleResetRound(bool enable) { powerUpManager->ToggleResetRound(enable); }
  void ToggleUntumbik(bool enable) { powerUpManager->ToggleUntumbik(enable); }
  void ToggleExtraDice(bool enable) { powerUpManager->ToggleExtraDice(enable); }
  void InfoClicked();
  void InfoWithoutUntumbikClicked();
  void SetDiceCover(const CollectionSetPtr& cover);
  void SetCupCover(const CollectionSetPtr& cover);

  void EnableHint(bool enable) { hintEnabled = enable; }
  bool HintEnabled() const { return hintEnabled; }
  // The hot-dice rolls made in this round.
  int HotDiceCount() const { return hotDiceCount; }
  void SetHotDiceCount(int count) { hotDiceCount = count; }
  void IncreaseHotDiceCount() { ++hotDiceCount; }
  // Forgets a claimed bonus that no score change has carried yet, and puts the cup's flames out.
  void DropHotDiceBonus();
  bool IsInSelectExtraDiceMode() const { return isInSelectExtraDiceMode; }

  // Throws for an index that no die has.
  DiceItem* Item(int index) const;
  RollItem& CurrentRoll() const { return ruleScoreController->CurrentRoll(); }
  int CurrentScore() const { return ruleScoreController->TotalRollScore(); }
  const DiceItems& RuleBoxDices() const { return ruleScoreController->Dices(); }
  const DiceItems& TrayDices() const { return trayDices; }
  std::vector<int> TrayDiceIndices() const;
  std::vector<int> CupDiceIndices() const;
  int LastRollIndex() const;
  // The whole latest roll, set aside or not.
  DiceItems LastRollDiceItems() const;
  bool IsTumbik() const;
  bool IsHotDice() const { return trayDices.empty() && CurrentRoll().Score() > 0; }
  bool Rolled() const { return !trayDices.empty() || IsHotDice(); }

  // The old total, the new one, and a hot-dice bonus claimed since the last change.
  Event<int, int, int> RollScoreChanged;
  Event<> RollClicked;
  // With the price that the player chose; none when the power-up is free.
  Event<ResourceListPtr> ResetRoundClicked;
  Event<ResourceListPtr> UntumbikClicked;
  Event<ResourceListPtr> LadderUntumbikClicked;
  Event<> LadderBankClicked;
  Event<ResourceListPtr> ExtraDiceClicked;
  Event<> OnHotDice;
  Event<> OnTumbik;
  Event<> OnLadderTumbik;
  Event<> PowerupInfoClicked;
  Event<DiceItem*> ExtraDicePicked;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static constexpr double hintDelay = 2;

  DiceItems AllDice() const { return {diceItems.begin(), diceItems.end()}; }
  void BindPowerUps();
  Task Throw();
  Task Collect(DiceItems dices);
  void MoveDicesToCup(const DiceItems& dices);
  void MoveDiceToTray(DiceItem* diceItem);
  void SetAside(DiceItem* diceItem);
  void EmptyTrayAndRows();
  void LetDiceTakeTaps(bool take);
  void ShowHints(const DiceItems& dices, double delay);
  void ResetHints();
  void ReportTumbik();
  void SlideMessage(double height, double delay);

  void TrayDiceClicked(DiceItem* diceItem);
  void RowDiceClicked(DiceItem* diceItem);
  void RollScoreUpdated(int oldValue, int newValue);
  void CupClicked();
  void DisabledCupClicked();
  void DisabledBankClicked();

  GamePtr game;
  DiceItems trayDices;
  bool hintEnabled = false;
  bool isInSelectExtraDiceMode = false;
  int hotDiceBonus = 0;
  int hotDiceCount = 0;
  Task rolling;
  Tweener messageSlide;
  SkinLoader diceSkin{CollectionType::dice};
  SkinLoader cupSkin{CollectionType::cup};
};
