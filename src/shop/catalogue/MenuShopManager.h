#pragma once

#include "shop/catalogue/ShopItem.h"

// The menu's shop page: the offers, the free gift and the catalogue.
class MenuShopManager : public Component {
  Q_OBJECT
  TEMPLATED(MenuShopManager)

 public:
  REF(QQmlComponent, shopItemTemplate)
  REF(QQuickItem, shopItemsHolder)

 private:
  void OnStarted() override { ShopItem::BuildAll(shopItemTemplate, shopItemsHolder, sale); }

  Sale sale;
};
