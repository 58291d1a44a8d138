#pragma once

#include "dicegrid/board/BombController.h"
#include "dicegrid/board/GridBoxAnimation.h"
#include "dicegrid/board/ScoreComboController.h"
#include "dicegrid/dialogs/BombTutorialDialog.h"
#include "dicegrid/model/UserDiceGridGame.h"
#include "platform/ui/Toggle.h"

// One box of the board, with its layers, its score, its combo badge and its bomb.
class GridBoxItem : public Component, public IGridBox {
  Q_OBJECT
  TEMPLATED(GridBoxItem)

 public:
  static constexpr auto BOMB_TUTORIAL = "bomb_tutorial_shown";

  REF(Toggle, scoreToggle)
  REF(Animator, animator)
  REF(GridBoxAnimation, gridBoxAnimation)
  REF(BombTutorialDialog, bombTutorialDialog)
  REF(Label, diceCountText)
  REF(ScoreComboController, scoreMultiplier)
  REF(BombController, bombController)
  VALUE(QString, layerClip, {})
  // The current layer has been banked.
  STATE(bool, played, false)
  STATE(bool, highlighted, false)
  STATE(int, currentLayerIndex, 0)
  STATE(int, layersBelow, 0)
  // Unlike CurrentScore it outlasts the choice, so that a banked box goes on showing it.
  STATE(int, shownScore, 0)

  // What `progress` lacks counts as unplayed.
  void Initialize(const GridBoxData& data, ToggleGroup* toggleGroup, const PlayedBox& progress,
                  std::vector<RuleModifierPtr> modifiers);

  int Index() const override { return gridBoxData->index; }
  int CurrentLayer() const override { return currentLayerIndex; }
  QPoint Position() const { return gridBoxData->position; }
  bool IsOnLastLayer() const { return layersBelow == 0; }
  int CurrentDiceCount() const { return gridBoxData->minDiceCount.at(CurrentLayer()); }
  int MultiplierValue() const { return scoreMultiplier->CurrentValue(); }
  bool HasActiveBomb() const { return bombController->CurrentBomb(); }
  std::optional<int> CurrentScore() const { return currentScore; }

  void SetScore(std::optional<int> score);
  void SetPlayed(bool isPlayed);
  void Highlight(bool enable);
  void NextRound();
  // Flies the bomb in.
  Task BombEffect();

  Event<GridBoxItem*> Selected;
  Event<GridBoxItem*> Deselected;
  Event<GridBoxItem*> Exploded;

 private:
  void OnCreated() override;
  void InitializeModifiers(std::vector<RuleModifierPtr> modifiers);
  void SetLayer(int layerIndex);
  void NextLayer();
  void OnToggled(bool on);
  void ExplainBombsOnce();
  void OnBombExploded(Bomb* bomb);
  static void TriggerNearBoxes(const Bomb& bomb, const QString& trigger);

  std::optional<GridBoxData> gridBoxData;
  std::vector<RuleModifierPtr> ruleModifiers;
  std::optional<int> currentScore;
};
