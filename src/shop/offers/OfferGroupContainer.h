#pragma once

#include "app/resources/ResourceListController.h"
#include "platform/ui/Button.h"
#include "shop/offers/Offer.h"
#include "shop/purchases/Sale.h"

// One of a group's offers. It may cost nothing, and then no store is involved.
class OfferGroupContainerItem : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(ResourceListController, resourceListController)
  REF(Label, priceText)
  REF(QQuickItem, discountObject)
  REF(Label, discountText)
  REF(Button, purchaseButton)
  // The side of a reward's cell for one reward, for two, and so on.
  VALUE(QList<int>, rewardGridLayoutGroupCellSize, {})
  STATE(int, cellSize, 140)
  STATE(QString, title, {})

  void Initialize(const UserOffer& group, const OfferPtr& shownOffer);

  Event<> Taken;

 private:
  void OnPurchaseAction();
  void OnOfferPurchaseVerifedForFreeItem(const QString& token);
  void Finish();

  UserOffer userOfferGroup;
  OfferPtr offer;
  ShopItemDataPtr item;
  Sale sale;
};

// The offers of the group that was opened last, side by side.
class OfferGroupContainer : public Component {
  Q_OBJECT
  TEMPLATED(OfferGroupContainer)

 public:
  REFS(OfferGroupContainerItem, items)

  void Initialize();
};
