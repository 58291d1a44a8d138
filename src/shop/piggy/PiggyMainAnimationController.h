/*
 * Ties named moments of an animation to sounds and particle bursts, so that their timing is set by
 * the animation and not by code.
 */
#pragma once

#include "app/sound/SoundManager.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Burst.h"

// The sounds and sparks of the piggy's breaking.
class PiggyMainAnimationController : public Component {
  Q_OBJECT
  TEMPLATED(PiggyMainAnimationController)

 public:
  REF(Animator, animator)
  REF(Burst, hammerBreak)
  REF(Burst, hammerShine)

 private:
  // The animator must be set by now, since it is used at once. The two bursts are read through
  // this only when their moment comes.
  void OnCreated() override {
    animator->OnMoment("PlayBreakSFX", this, [] { SoundManager::PlaySingleClip("PiggyBreak", 2); });
    animator->OnMoment("PlayHammerZarbatSFX", this, [] { SoundManager::PlaySingleClip("HammerZarbat", 2); });
    animator->OnMoment("PlayHammerWhooshSFX", this,
                       [] { SoundManager::PlaySingleClip("HammerWhoosh", 2.5); });
    animator->OnMoment("PlayHammerParticle", this, [this] { hammerBreak->Play(); });
    animator->OnMoment("PlayHammerShineParticle", this, [this] { hammerShine->Play(); });
  }
};
