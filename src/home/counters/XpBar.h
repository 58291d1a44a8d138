#pragma once

#include "app/counters/ResourceChangeBase.h"
#include "app/resources/ResourceItem.h"
#include "platform/ui/Slider.h"

// The player's level, the way to the next one, and what that pays.
class XpBar : public ResourceChangeBase {
  Q_OBJECT
  TEMPLATED(XpBar)

 public:
  REF(Label, userLevelText)
  REF(Label, currentXPText)
  REF(Label, targetXPText)
  REF(ResourceItem, resourceItem)
  REF(Slider, slider)

  void Begin(const UserResource& start) override { Show(start.value); }
  void Progress(const UserResource& current, const UserResource&) override { Show(current.value); }
  void End(const UserResource& total) override { Show(total.value); }

 private:
  void OnStarted() override;
  void Show(int xp);
};
