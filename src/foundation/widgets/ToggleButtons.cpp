/*
 * Keeps the looks of toggles in step with their state. The two button modes take their first look
 * from isOn and then follow its changes, the second by sliding a knob and fading a background.
 * ToggleValueChanged listens to the toggle that is its parent and swaps two objects.
 */
#include "foundation/widgets/ToggleButtons.h"

// Both looks follow the property instead of ValueChanged, so that a silent change shows too.
void ToggleButtonMode1::OnStarted() {
  OnValueChange(isOn);
  connect(this, &Toggle::isOnChanged, this, [this] { OnValueChange(isOn); });
}

void ToggleButtonMode2::OnStarted() {
  // The first state is set directly, so nothing slides or fades when the button appears.
  if (!isOn) {
    movingButton->setX(KnobXAt(*offState));
    onObj->setOpacity(0);
  }
  onObj->setVisible(isOn);
  connect(this, &Toggle::isOnChanged, this, [this] { OnValueChange(isOn); });
}

void ToggleButtonMode2::OnValueChange(bool on) {
  onObj->setVisible(on);
  PlayAnimation(on);
}

void ToggleButtonMode2::PlayAnimation(bool turnOn) {
  const double target = KnobXAt(turnOn ? *onState : *offState);
  const double travel = KnobXAt(*onState) - KnobXAt(*offState);
  // Both animations are shortened to the share of the way still to go: a knob 10 away with a
  // travel of 40 takes a quarter of the time. Markers at the same place would divide by zero.
  const double fraction = travel == 0 ? 0 : std::abs((target - movingButton->x()) / travel);
  knobMove.Cancel();
  knobMove = Tweens::MoveX(this, movingButton, target, fraction * animationTime).Ease(QEasingCurve::OutExpo);
  // An earlier fade has to go first, or it would work against the new one and set the visibility
  // of the old state when it completes.
  backgroundFade.Cancel();
  backgroundFade = Tweens::Fade(this, onObj, turnOn ? 1 : 0, fraction * backgroundAnimationTime)
                       .Ease(QEasingCurve::OutExpo)
                       .OnComplete([this, turnOn] { onObj->setVisible(turnOn); });
}

double ToggleButtonMode2::KnobXAt(const QQuickItem& marker) const {
  // Centres the knob on the marker: a marker at 40 with a width of 30 puts a knob of 20 at 45.
  return marker.x() + (marker.width() - movingButton->width()) / 2;
}

void ToggleValueChanged::OnStarted() {
  Require(qobject_cast<Toggle*>(parentItem()), "the toggle").ValueChanged.Subscribe(this, [this](bool on) {
    selectedObject->setVisible(on);
    unselectedObject->setVisible(!on);
  });
}
