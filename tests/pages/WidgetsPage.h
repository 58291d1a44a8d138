#pragma once

#include "foundation/carousel/Carousel.h"
#include "foundation/time/TickTimer.h"
#include "foundation/widgets/Shine.h"
#include "platform/ui/Label.h"

// The foundation's widgets on one page, wired as a feature would wire them.
class WidgetsPage : public Component {
  Q_OBJECT
  TEMPLATED(WidgetsPage)

 public:
  REF(Carousel, carousel)
  REF(QQmlComponent, bannerTemplate)
  REF(QQmlComponent, coinTemplate)
  REF(Button, collectButton)
  REF(Shine, purse)
  REF(Label, priceText)
  REF(Label, countdownText)
  REF(TickTimer, timer)
  STATE(int, coins, 0)

 private:
  void OnStarted() override;
  void Collect();
};
