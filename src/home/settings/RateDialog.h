#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/ui/Slider.h"

// Asks for one to five stars, and takes a player who gives five to the store's rating page.
class RateDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(RateDialog)

 public:
  static constexpr auto RateKey = "rate";

  REF(Slider, slider)
  REF(Button, submitButton)

 private:
  void OnShow() override;
  void OnClose() override { submitButton->Clicked.Unsubscribe(this); }
  Task FillStars();
  void SubmitClicked();
};
