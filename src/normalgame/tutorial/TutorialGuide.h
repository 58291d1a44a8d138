#pragma once

#include <QEasingCurve>

#include "dice/board/DiceBoardController.h"
#include "normalgame/tutorial/Opening.h"
#include "normalgame/tutorial/TutorialStep.h"
#include "platform/ui/Label.h"

class DiceHolder;

// Walks a new player through the first game, step by step. Outside the tutorial it removes itself.
class TutorialGuide : public Component {
  Q_OBJECT
  TEMPLATED(TutorialGuide)

 public:
  REF(DiceBoardController, board)
  REFS(TutorialStep, tutorialSteps)
  REF(QQuickItem, canvas)
  REF(Label, description)
  REF(Opening, opening)
  // Covers the spotlight, so that the step's target gets a tap only through the tutorial.
  REF(Button, targetButton)
  REF(QQuickItem, topGradientBg)
  REF(Button, tapToContinue)
  REF(Button, tapToContinueText)
  REF(QQuickItem, messageTransform)
  REF(QQuickItem, handObject)
  // Would cover the rules help.
  REF(QQuickItem, bottomObject)
  REF(Button, backButton)
  VALUE(QEasingCurve::Type, easeType, QEasingCurve::InOutQuad)
  VALUE(double, duration, 0.4)
  VALUE(int, checkPointStateTotalScore, 0)
  STATE(bool, pointsAtCup, false)

  // Goes on to the next step, unless the present one has only just begun.
  void Clicked();
  void DiceClicked();

 private:
  void OnCreated() override;
  void OnStarted() override;

  void Advance();
  void ShowStep(TutorialStep& next);
  void ShowMessage(const TutorialStep& next);
  void PointAt(const TutorialStep& next);

  void RunAction(TutorialStep::Action action);
  void ClaimCheckpoint() const;
  void ShowGameRuleInfoStepAction();
  void CloseGameRuleInfoStepAction();
  void ShowPowerupInfoStepAction();
  void ClosePowerupInfoStepAction();

  std::vector<DiceHolder*> diceHolders;
  // The index of the next step.
  int step = 0;
  // None stands for long ago.
  std::optional<double> clickTime;
  int backButtonActivationStep = 0;
};
