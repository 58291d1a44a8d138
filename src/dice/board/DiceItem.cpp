/*
 * Keeps a die's picture in step with its record and moves it into place. Value changes end in
 * SetSprite, which checks and publishes the face. SetParent only marks the die as settling, and
 * OnFrame then brings it home step by step.
 */
#include "dice/board/DiceItem.h"

#include <cmath>

#include "dice/rules/Rule.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"

void DiceItem::OnCreated() {
  button->Clicked.Subscribe(this, &DiceItem::Clicked);
  RequestFrames();
}

void DiceItem::Initialize(const Dice& record) {
  dice.UpdateValue(record);
  SetSprite();
}

void DiceItem::SetSprite() {
  // Checked before the assignment, so a value that makes the check throw leaves the old face
  // showing.
  Rule::CheckFace(dice.value);
  face = dice.value;
}

void DiceItem::Next() {
  dice.Next();
  SetSprite();
}

void DiceItem::NextVal() {
  dice.NextVal();
  SetSprite();
}

bool DiceItem::HasScore() const { return Rule::ScoreOf(dice.value) > 0; }

void DiceItem::SetParent(QQuickItem* parent) {
  ReparentInPlace(this, parent);
  settling = true;
}

void DiceItem::OnFrame() {
  if (!settling) return;
  // A quarter of the way in each fixed step, spread over the frames so that the glide does not judder.
  double left = std::pow(0.75, Clock::FrameTime() / FrameLoop::fixedSeconds);
  // left is the share of the offset that remains: a frame two fixed steps long gives 0.75 * 0.75 =
  // 0.5625, so 100 units become 56.25. Below one unit it is set to 0, which lands position,
  // rotation and scale exactly.
  if (std::hypot(x(), y()) * left < 1) {
    left = 0;
    settling = false;
  }
  setPosition(position() * left);
  setRotation(rotation() * left);
  setScale(1 + (scale() - 1) * left);
}

void DiceItem::Vibrate(bool vibrate) {
  vibrateObject->setVisible(vibrate);
  animator->SetFloat("offset", Random::Between(0, 1));
  animator->SetBool("vibrate", vibrate);
  holder->setRotation(0);
  ShowHint(!vibrate);
}

void DiceItem::SetGlow(bool value) {
  glow->setVisible(value);
  shadowHolder->setVisible(!value);
}

void DiceItem::SetCover(const QUrl& cover, const QColor& pips) {
  texture = cover;
  pipColor = pips;
}

void DiceItem::ResetHint() {
  // A pending ShowHint call is not cancelled, but it reads this flag when it fires and so keeps
  // the hint hidden unless hints are enabled again first.
  hintEnabled = false;
  hintHolder->setVisible(false);
}

void DiceItem::ShowHint(bool activate, double delay) {
  // Only the latest request counts: a hide cancels a delayed show that has not fired yet.
  hintTween.Cancel();
  const auto show = [this, activate] { hintHolder->setVisible(activate && hintEnabled); };
  hintTween = Tweens::DelayedCall(this, delay, show).Unscaled();
}
