#pragma once

#include "app/link/InitialDataHandler.h"

// Sends one revenue event for each purchase in the store.
class MetrixManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(InitialDataHandler, initialDataHandler)

 protected:
  void OnStarted() override;

 private:
  void ReportPurchase(int itemId);
};
