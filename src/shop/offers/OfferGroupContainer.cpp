/*
 * Lays the offers of a group into the available slots and lets the player take one. The container
 * reads the group from OfferManager, so InitializeUserOfferGroup has to run first. A priced item
 * goes through the slot's Sale and IAPManager, a free one straight to OfferHandler with freeToken.
 * Both ways end in Finish, which reports the reward and raises Taken.
 */
#include "shop/offers/OfferGroupContainer.h"

#include "app/analytics/AnalyticManager.h"
#include "platform/runtime/Log.h"
#include "shop/offers/OfferHandler.h"
#include "shop/offers/OfferManager.h"

void OfferGroupContainer::Initialize() {
  const auto held = OfferManager::UserOfferGroup();
  const OfferGroupPtr group = held ? held->GetOfferGroup() : nullptr;
  if (!group) return;
  qsizetype slot = 0;
  for (const int id : group->GetIntOfferIds()) {
    const OfferPtr offer = OfferManager::GetOfferById(id);
    // An offer that is unknown or has no shop item uses up no slot. With two slots and ids 5, 6
    // and 7, of which 6 is unknown, the slots show 5 and 7. Offers beyond the last slot are left
    // out.
    if (offer && offer->GetShopItem() && slot < items.size()) items[slot++]->Initialize(*held, offer);
  }
}

void OfferGroupContainerItem::Initialize(const UserOffer& group, const OfferPtr& shownOffer) {
  userOfferGroup = group;
  offer = shownOffer;
  item = offer->GetShopItem();
  title = offer->name;
  resourceListController->Initialize(item->GetResourceList());
  const auto& sizes = rewardGridLayoutGroupCellSize;
  // With three sizes, one reward takes the first and five rewards take the last, since index 4 is
  // clamped to 2. An empty list must be skipped, as its upper bound would be -1; cellSize then
  // keeps its value.
  if (!sizes.isEmpty())
    cellSize = sizes[std::clamp<qsizetype>(resourceListController->count - 1, 0, sizes.size() - 1)];
  FollowPrices(this, [this] { priceText->text = item->price > 0 ? PriceText(item->price) : "رایگان!"; });
  discountObject->setVisible(item->discount.has_value());
  if (item->discount) discountText->text = QString("%1 % تخفیف").arg(*item->discount);
  purchaseButton->Clicked.Resubscribe(this, &OfferGroupContainerItem::OnPurchaseAction);
  setVisible(true);
}

void OfferGroupContainerItem::OnPurchaseAction() {
  if (item->price > 0) {
    // Expect is called before Purchase, so the callback is in place when the token comes.
    sale.Expect(item->id, [this](const QString& token) {
      Shared<OfferHandler>().Verify(userOfferGroup, item->id, token);
      Finish();
    });
    return Shared<IAPManager>().Purchase(item);
  }

  Log::Info("Verify the Offer its free");
  // Blocks a second tap while the server decides. Only a failed verification enables the button
  // again.
  purchaseButton->interactable = false;
  auto& handler = Shared<OfferHandler>();
  // Both listeners are set before Verify sends the request, so that neither outcome is missed.
  handler.PurchaseVerified.Resubscribe(this, &OfferGroupContainerItem::OnOfferPurchaseVerifedForFreeItem);
  handler.PurchaseVerificationFailed.SubscribeOnce(this, [this] { purchaseButton->interactable = true; });
  handler.Verify(userOfferGroup, item->id, OfferHandler::freeToken);
}

void OfferGroupContainerItem::OnOfferPurchaseVerifedForFreeItem(const QString& token) {
  // The handler is shared and reports paid tokens too. A paid slot has already called Finish from
  // its sale callback, so only the free token counts here.
  if (token == OfferHandler::freeToken) Finish();
}

void OfferGroupContainerItem::Finish() {
  const QString name = QString("2in1Offer_%1").arg(offer->id);
  AnalyticManager::DesignEvent(
      {"Buttons", "Shop", QString("2in1OfferGroup_%1").arg(userOfferGroup.id), name});
  AnalyticManager::ResourceEvent(item->GetResourceList(), "IAP", name);
  Taken.Raise();
}
