/*
 * Turns the purchase manager's items into cards, and a click on a card into a purchase. The card
 * keeps its item, both for the price text and for Buy. Buy tells the sale which id to expect and
 * what to do with the token, then starts the purchase; the token goes on to ShopHandler for
 * verifying.
 */
#include "shop/catalogue/ShopItem.h"

#include "app/analytics/AnalyticManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Templates.h"
#include "shop/catalogue/ShopHandler.h"

namespace {

QString RewardText(const ResourceListPtr& goods) {
  if (!goods || goods->resourceItems.empty()) return {};
  if (goods->resourceItems.size() > 1) Log::Warning("There is more than one resource to create");
  const ResourceListItem& first = goods->resourceItems.front();
  // A first resource with a duration shows that time span; without one it shows its amount, such
  // as 500. Further resources are only logged.
  if (first.duration > std::chrono::seconds::zero())
    return Statics::GeneratePreciseTimeSpanString(*first.duration);
  return QString::number(first.Amount());
}

}  // namespace

void ShopItem::BuildAll(QQmlComponent* source, QQuickItem* parent, Sale& sale) {
  const auto pictures = LiveopsAssetManager::Instance();
  if (!pictures) return;
  for (const ShopItemDataPtr& item : Shared<IAPManager>().Items().Values()) {
    const QUrl picture = pictures->ShopItemSprite(item->sku);
    if (picture.isEmpty()) continue;
    auto* card = Instantiate<ShopItem>(source, parent);
    card->Initialize(item, picture);
    card->buyButton->Clicked.Subscribe(card, [card, &sale] { card->Buy(sale); });
  }
}

void ShopItem::Initialize(const ShopItemDataPtr& item, const QUrl& picture) {
  // Set first, since the price callback below reads the member and not the parameter.
  shopItemData = item;
  setObjectName(item->sku);
  FollowPrices(this, [this] { priceText->text = PriceText(shopItemData->price); });
  titleText->text = item->name;
  rewardText->text = RewardText(item->GetResourceList());
  iconImage->source = picture;
  discountObject->setVisible(item->discount.has_value());
  if (item->discount) discountText->text = QString::number(*item->discount) + "% تخفیف";
}

void ShopItem::Buy(Sale& sale) {
  AnalyticManager::DesignEvent({"Buttons", "Shop", shopItemData->sku});
  Log::Info("shopItemData " + shopItemData->sku);
  Log::Info("shopItemData " + shopItemData->name);
  const int id = shopItemData->id;
  // The sale must know the id before the purchase can bring a result. The callback holds the id by
  // value, so it needs nothing from the card.
  sale.Expect(id, [id](const QString& token) { Shared<ShopHandler>().Verify(id, token); });
  Shared<IAPManager>().Purchase(shopItemData);
}
