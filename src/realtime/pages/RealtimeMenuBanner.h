#pragma once

#include "app/resources/PriceButton.h"
#include "platform/ui/Button.h"
#include "realtime/model/RealtimeGame.h"

// One realtime game on offer: its price, what a win pays, and the way in.
class RealtimeMenuBanner : public Component {
  Q_OBJECT
  TEMPLATED(RealtimeMenuBanner)

 public:
  REF(PriceButton, priceButton)
  REF(Button, tournamentButton)
  REF(ResourceItem, winResourceItem)
  REF(QQuickItem, winRewardObject)
  STATE(QString, title, {})

  void Init(const RealtimeGamePtr& game);

 private:
  void OnCreated() override { tournamentButton->Clicked.Subscribe(this, &RealtimeMenuBanner::Clicked); }
  void Clicked();

  RealtimeGamePtr realtimeGame;
};
