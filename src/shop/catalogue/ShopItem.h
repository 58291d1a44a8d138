#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "shop/purchases/Sale.h"

// One product's card in the shop.
class ShopItem : public Component {
  Q_OBJECT
  TEMPLATED(ShopItem)

 public:
  REF(Label, priceText)
  REF(Label, titleText)
  REF(Label, rewardText)
  REF(Label, discountText)
  REF(Picture, iconImage)
  REF(QQuickItem, discountObject)
  REF(Button, buyButton)

  // Makes a card for each item that has a picture; the others belong to offers and the piggy bank.
  // `sale` must outlive the cards.
  static void BuildAll(QQmlComponent* source, QQuickItem* parent, Sale& sale);

 private:
  void Initialize(const ShopItemDataPtr& item, const QUrl& picture);
  void Buy(Sale& sale);

  ShopItemDataPtr shopItemData;
};
