#pragma once

#include "dicegrid/board/GridBoxItem.h"
#include "platform/ui/Burst.h"

// The board of boxes, of which the player chooses one at a time.
class DiceGridBoardManager : public Component {
  Q_OBJECT
  TEMPLATED(DiceGridBoardManager)

 public:
  REF(QQmlComponent, boxTemplate)
  REF(QQuickItem, boxHolder)
  REF(ToggleGroup, boxToggleGroup)
  REF(QQuickItem, blockObject)
  REF(Burst, explodeParticle)
  // Columns and rows.
  STATE(QPoint, dimension, QPoint(1, 1))

  void Initialize(const UserDiceGridGame& userGame);
  void ClearSelection();
  // Lights the open boxes that so many dice reach.
  void HighlightBoxes(int diceCount);
  void Block(bool block) { blockObject->setVisible(block); }
  // Steps the combos and sets off the chosen box's bomb.
  void NextRound();
  void PlayBombEffect();

  GridBoxItem* SelectedBox() const { return selectedBox; }
  const std::vector<GridBoxItem*>& BoxItems() const { return boxItems; }

  // With the hot-dice bonus that the round has claimed. No box: the player has taken the choice back.
  Event<GridBoxItem*, int> BoxSelected;

 private:
  void LinkBombs();
  void AddHotDiceBonus(int bonus) { hotdiceBonus += bonus; }
  void OnBoxItemSelected(GridBoxItem* box);
  void OnBoxItemDeselected();
  Task OnBoxItemExploded(GridBoxItem* box);
  void OnBankReceive(int score, int totalScore);
  void OnReviveReceive();

  std::vector<GridBoxItem*> boxItems;
  GridBoxItem* selectedBox = nullptr;
  // Outlasts the choice, because a bank's reply comes after it has been cleared.
  GridBoxItem* persistentSelectedBox = nullptr;
  int hotdiceBonus = 0;
};
