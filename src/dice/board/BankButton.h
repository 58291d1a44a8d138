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

  void SetEnable(bool enable);
  bool IsEnabled() const { return mainButton->interactable; }

  Event<> Clicked;
  Event<> DisableClicked;

 protected:
  void OnCreated() override;
};
