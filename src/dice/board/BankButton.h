#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

// Banks the round's points.
class BankButton : public Component {
  Q_OBJECT
  TEMPLATED(BankButton)

 public:
  REF(Button, mainButton)
  REF(Picture, mainImg)
  VALUE(QString, normalSprite, {})
  VALUE(QString, disableSprite, {})
  REF(QQuickItem, effectGO)
  REF(QQuickItem, disabledObject)

  // With `choiceMissing` the button is live, but a tap asks for what is still to be chosen instead of
  // banking.
  void SetEnable(bool enable, bool choiceMissing = false);
  // A tap banks.
  bool IsEnabled() const { return mainButton->interactable && !choiceMissing; }

  Event<> Clicked;
  Event<> DisableClicked;

 protected:
  void OnCreated() override;

  bool choiceMissing = false;
};
