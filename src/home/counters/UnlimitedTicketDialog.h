#pragma once

#include "home/counters/TimedResourceDialog.h"

// Explains the unlimited ticket while it runs.
class UnlimitedTicketDialog : public TimedResourceDialog {
  Q_OBJECT
  TEMPLATED(UnlimitedTicketDialog)

 private:
  void OnShow() override {
    if (!CountDown(ResourceType::unlimitedTicket)) Close();
  }
};
