#pragma once

#include "app/counters/IndicatorEventHandler.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Shared.h"

// A tab's red badge. It is deaf while the tab's page is shown.
class MenuTabIndicator : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, indicatorObject)
  VALUE(QString, pageEvent, {})

 private:
  void OnCreated() override;
  void Listen();
  void ShowBadge(bool isIndicatorOn, int) { indicatorObject->setVisible(isIndicatorOn); }

  // The shop's is the only channel that anything raises.
  IndicatorEventHandler& indicatorEventHandler = Shared<ShopIndicatorEventHandler>();
};
