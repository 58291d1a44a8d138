#pragma once

#include "app/resources/UserResourceItem.h"
#include "platform/ui/Button.h"

// The game's top bar: the way out, the tournament's name, the balance and the rules.
class NormalGameNavbar : public Component {
  Q_OBJECT
  TEMPLATED(NormalGameNavbar)

 public:
  REF(Button, addGemButton)
  REF(Button, exitButton)
  REF(UserResourceItem, gems)
  STATE(QString, title, {})

  void Initialize(User& player);

 private:
  void OnCreated() override;
  void OnClickedShop();
  void OnClickedExit();

  User* user = nullptr;
};
