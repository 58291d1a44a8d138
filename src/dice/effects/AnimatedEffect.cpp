/*
 * Plays an animated effect with optional particles and message. Show restarts it and may start a
 * coroutine that waits for a pointer press and closes it; Close also cancels that wait.
 */
#include "dice/effects/AnimatedEffect.h"

#include "platform/runtime/Input.h"
#include "platform/runtime/Wait.h"

void AnimatedEffect::OnCreated() {
  Input::PointerPressed.Subscribe(this, [this] { clicked = true; });
  animator->OnMoment("PlayParticleEvent", this, &AnimatedEffect::PlayParticleEvent);
  animator->OnMoment("StopParticleEvent", this, &AnimatedEffect::StopParticleEvent);
}

void AnimatedEffect::Show(bool closeOnclick, bool showMessage) {
  // An effect that is still up starts over.
  Close();
  animator->SetBool("show", true);
  if (playParticleAtStart) PlayParticleEvent();
  if (messageObject) messageObject->setVisible(showMessage);
  clicked = false;
  if (closeOnclick) closing = CloseAfterPress();
}

Task AnimatedEffect::CloseAfterPress() {
  constexpr double leastSecondsShown = 0.875;
  co_await Wait(leastSecondsShown);
  // A press during the minimum time counts too: one at 0.2 seconds closes the effect at about
  // 0.875.
  co_await WaitUntil([this] { return clicked; });
  // Close cancels closing, which stands for this very coroutine, so it is let go first.
  closing = {};
  Close();
}

void AnimatedEffect::Close() {
  StopParticleEvent();
  animator->SetBool("show", false);
  closing.Cancel();
}

void AnimatedEffect::PlayParticleEvent() {
  if (particle) particle->Play();
}

void AnimatedEffect::StopParticleEvent() {
  if (particle) particle->Stop();
}
