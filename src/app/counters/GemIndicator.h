#pragma once

#include "app/counters/ResourceChangeBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// The player's gems, with the way to buy more.
class GemIndicator : public ResourceChangeBase {
  Q_OBJECT
  TEMPLATED(GemIndicator)

 public:
  REF(Label, gemText)
  REF(Picture, icon)
  REF(Button, plusButton)
  VALUE(bool, isItInMenu, false)

  void Begin(const UserResource& start) override { Show(start.value); }
  void Progress(const UserResource& current, const UserResource&) override { Show(current.value); }
  // The gems may have been spent during the flight.
  void End(const UserResource&) override { ShowBalance(); }

 private:
  void OnStarted() override;
  void OnPlusIconClick();
  void ShowBalance();
  void Show(int gems) { gemText->text = QString::number(gems); }
};
