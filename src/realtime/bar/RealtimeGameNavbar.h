#pragma once

#include "app/resources/UserResourceItem.h"
#include "platform/ui/Button.h"

// The match's top bar. Leaving means giving up, so it asks first.
class RealtimeGameNavbar : public Component {
  Q_OBJECT
  TEMPLATED(RealtimeGameNavbar)

 public:
  REF(Button, exitButton)
  REF(Button, addGemButton)
  REF(UserResourceItem, gems)
  STATE(QString, title, {})

  Event<> GaveUp;

 private:
  void OnCreated() override;
  void OnClickedExit();
  void OnClickedShop();
  void GiveUp();
};
