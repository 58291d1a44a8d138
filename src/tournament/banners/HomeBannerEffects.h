/*
 * Plays the particles while the component is enabled, stops them when a drag begins and starts
 * them again when it ends.
 */
#pragma once

#include "foundation/carousel/CarouselInput.h"
#include "platform/ui/Burst.h"

// Sparkles round the carousel, except while it is dragged.
class HomeBannerEffects : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(CarouselInput, input)
  REF(Burst, bannersParticle)

 private:
  void OnCreated() override {
    input->onDrag.Subscribe(this, [this] { bannersParticle->Stop(); });
    input->onDragEnd.Subscribe(this, [this] { bannersParticle->Play(); });
  }
  void OnEnabled() override { bannersParticle->Play(); }
  void OnDisabled() override { bannersParticle->Stop(); }
};
