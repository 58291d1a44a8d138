/*
 * Plays the tutorial's steps in order. A tap, the last glowing die or the closing of the rules
 * help leads to Advance, which reports the shown step as complete, hands the tap to that step's
 * target and shows the next. The step on the screen is at step - 1, but while ShowStep runs `step`
 * has not been counted up yet and is the index of the step being shown. After the last one,
 * Advance leaves through TutorialScript.
 */
#include "normalgame/tutorial/TutorialGuide.h"

#include "app/dialogs/DialogManager.h"
#include "app/link/DevelopHandler.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "dice/help/GameRulesDialog.h"
#include "dice/help/PowerupInfoDialog.h"
#include "normalgame/model/CheckPoint.h"
#include "normalgame/tutorial/DiceHolder.h"
#include "normalgame/tutorial/TutorialScript.h"
#include "platform/analytics/Analytics.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"

namespace {

constexpr double shortestStepSeconds = 1;
constexpr int firstSkippableStep = 8;

// A control may hold other buttons too: its own greyed form, or the dice in the cup.
void ForwardTap(QQuickItem* target) {
  // Only the first button that is visible and interactable gets the tap. Without one, nothing
  // happens.
  for (QQuickItem* item : Subtree(target)) {
    auto* button = qobject_cast<Button*>(item);
    if (button && button->isVisible() && button->interactable) return button->Click();
  }
}

}  // namespace

void TutorialGuide::OnCreated() {
  if (!TutorialSwitch::Enabled()) Destroy(this);
}

void TutorialGuide::OnStarted() {
  // FinishTutorial puts this key in. Until then the back button stays hidden for the steps 0 to 7;
  // afterwards it is there from step 0.
  backButtonActivationStep = LocalData::Map().ContainsKey(TutorialSwitch::KEY) ? 0 : firstSkippableStep;
  backButton->Clicked.Subscribe(this, &TutorialScript::FinishTutorial);
  for (Button* button : {targetButton.get(), tapToContinue.get(), tapToContinueText.get()})
    button->Clicked.Subscribe(this, &TutorialGuide::Clicked);
  // One holder for each place, in the same order, so that a number in a step's `dices` picks the
  // holder over that place.
  for (QQuickItem* place : board->dicePlaces) {
    diceHolders.push_back(Instantiate<DiceHolder>(place));
    diceHolders.back()->Click.Subscribe(this, &TutorialGuide::DiceClicked);
  }
  canvas->setVisible(true);
  // No click time is set yet, so this goes straight through and shows step 0.
  Clicked();
}

void TutorialGuide::Clicked() {
  // For a step shown at 10.0 seconds, a tap at 10.6 is ignored and one at 11.0 goes on.
  if (!clickTime || Clock::Time() - *clickTime >= shortestStepSeconds) Advance();
}

void TutorialGuide::DiceClicked() {
  // Tapping a die is what the step asked for, so the last die must not be held back by the
  // shortest step time. With two dice, the first tap leaves 1 and the second goes on.
  clickTime.reset();
  if (--tutorialSteps[step - 1]->remainingDices == 0) Clicked();
}

void TutorialGuide::Advance() {
  // Before the first step the index is -1, for which value() gives null: there is nothing to
  // complete or to forward.
  const TutorialStep* shown = tutorialSteps.value(step - 1);
  if (shown) Analytics::SendProgressionComplete({shown->analyticsEvent});
  clickTime = Clock::Time();
  if (step == tutorialSteps.size()) return TutorialScript::FinishTutorial();
  // The tap goes through before the next step is shown, because that step's action may need a
  // dialog to be open already, as ShowGameRuleInfoStepAction does.
  if (shown && shown->Clickable()) ForwardTap(shown->target);
  ShowStep(*tutorialSteps[step]);
  ++step;
}

void TutorialGuide::ShowStep(TutorialStep& next) {
  Analytics::SendProgressionStart({next.analyticsEvent});
  Shared<DevelopHandler>().KeepAlive();
  backButton->setVisible(step >= backButtonActivationStep);

  // Set each time the step is shown, since DiceClicked counts it down to 0.
  next.remainingDices = static_cast<int>(next.dices.size());
  // Not awaited: each holder waits for its own die, while the rest of the step appears at once.
  for (const int index : next.dices) diceHolders.at(index)->SetDiceGlow();

  opening->SetTarget(next.target);
  opening->Darken(next.backgroundMode == TutorialStep::TutorialBackgroundMode::FullDark);
  topGradientBg->setVisible(next.backgroundMode == TutorialStep::TutorialBackgroundMode::TopDark);
  targetButton->setVisible(next.Clickable());
  tapToContinue->setVisible(next.tapToContinue);
  tapToContinueText->setVisible(next.tapToContinue);
  PointAt(next);
  RunAction(next.stepAction);
  ShowMessage(next);
}

void TutorialGuide::ShowMessage(const TutorialStep& next) {
  using enum TutorialStep::TutorialMessageAnchor;
  // The message ends at the anchor minus `position`. With a height of 1000 and a position of 200,
  // Bottom gives 800 and Middle 300.
  const double anchor = next.messageAnchor == Top      ? 0
                        : next.messageAnchor == Bottom ? height()
                                                       : height() / 2;
  description->text = next.description;
  // Tweens left over from the previous message would go on moving and fading the same item.
  Tweens::KillAll(messageTransform);
  messageTransform->setOpacity(0);
  Tweens::Fade(this, messageTransform, 1, duration).Ease(easeType);
  Tweens::MoveY(this, messageTransform, anchor - next.position, duration).Ease(easeType);
}

void TutorialGuide::PointAt(const TutorialStep& next) {
  pointsAtCup = next.target.get() == board->cup.get();
  // Called for each step, so the hint also goes out when the next target is not the cup.
  board->cup->ActivateHint(pointsAtCup);
  handObject->setVisible(next.hand);
  if (!next.hand) return;
  const QPointF offset = pointsAtCup ? Space::FromGame({-150, 200}) : QPointF();
  Space::SetCenter(handObject, Space::Center(next.target) + offset);
}

void TutorialGuide::RunAction(TutorialStep::Action action) {
  using Action = TutorialStep::Action;
  switch (action) {
    case Action::None:
      return;
    case Action::ClaimCheckpoint:
      return ClaimCheckpoint();
    case Action::ShowGameRuleInfo:
      return ShowGameRuleInfoStepAction();
    case Action::CloseGameRuleInfo:
      return CloseGameRuleInfoStepAction();
    case Action::ShowPowerupInfo:
      return ShowPowerupInfoStepAction();
    case Action::ClosePowerupInfo:
      return ClosePowerupInfoStepAction();
  }
}

void TutorialGuide::ClaimCheckpoint() const {
  Shared<CheckPointEventHandler>().UpdateTutorialScore(checkPointStateTotalScore);
}

void TutorialGuide::ShowGameRuleInfoStepAction() {
  auto& dialog = Require(DialogManager::Instance().GetOpenedDialog<GameRulesDialog>(), "the rules help");
  bottomObject->setVisible(false);
  Layers::Lift(&dialog, Layer::Tumbik, 10);
  // Advance counts up only after this step is set up, so step + 1 is the value that `step` has
  // while it is on the screen. If this is step 5, a close while `step` is 6 goes on to the next;
  // at 7 it only brings bottomObject back.
  dialog.Closed.SubscribeOnce(this, [this, whileShown = step + 1] {
    bottomObject->setVisible(true);
    if (step == whileShown) Advance();
  });
  dialog.ScrollOverally();
}

void TutorialGuide::CloseGameRuleInfoStepAction() {
  DialogManager::Instance().CloseDialog<GameRulesDialog>();
}

// The closing of this dialog is not listened to here, so closing it does not move the tutorial on.
void TutorialGuide::ShowPowerupInfoStepAction() {
  auto* dialog = DialogManager::Instance().GetOpenedDialog<PowerupWithoutUntumbikInfoDialog>();
  Layers::Lift(&Require(dialog, "the power-up help"), Layer::Tumbik);
}

void TutorialGuide::ClosePowerupInfoStepAction() {
  DialogManager::Instance().CloseDialog<PowerupWithoutUntumbikInfoDialog>();
}
