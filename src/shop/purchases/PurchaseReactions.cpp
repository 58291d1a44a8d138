/*
 * Tells the player how a purchase ended. A failure shows a text chosen by its message or, without
 * a live link to the server, a choice between quitting and reloading. A success goes to analytics
 * first and is then shown as a reward, except for the piggy's item.
 */
#include "shop/purchases/PurchaseReactions.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/link/SmartFoxManager.h"
#include "app/rewards/RewardDialog.h"
#include "app/scenes/SceneLoader.h"
#include "app/startup/GameManager.h"
#include "platform/runtime/Log.h"
#include "shop/offers/OfferManager.h"
#include "shop/piggy/UserPiggy.h"
#include "shop/purchases/VerifyingHandler.h"

namespace {

// Only the two server results have a text of their own. Anything else, such as a store's own
// message, gets the general one.
QString FailureText(const QString& message) {
  if (message == VerifyingHandler::Results::InvalidToken) return "خرید شما نا معتبر است.";
  if (message == VerifyingHandler::Results::AlreadyConsumed) return "شما این خرید را قبلا استفاده کرده اید.";
  return "خرید ناموفق بود.";
}

void OnPurchaseSuccessAnalytics(const ShopItemData& item) {
  // An item without goods skips the source events but is still reported as a sale below.
  if (const ResourceListPtr goods = item.GetResourceList()) {
    for (const ResourceListItem& line : goods->resourceItems)
      AnalyticManager::SourceEvent(line, "IAP", item.sku);
  }
  AnalyticManager::BusinessEvent(item, "Shop");
}

}  // namespace

void PurchaseReactions::PurchaseFailed(const QString& message) {
  Log::Info("[GameManager] PurchaseFailed");
  const SmartFox* link = SmartFoxManager::GetSmartFox();
  // A missing link object counts as no connection.
  if (link && link->IsConnected()) {
    MessageDialog::ShowSimpleMessage(FailureText(message), "خطا", {"باشه", CLR::Blue});
    return;
  }
  // The failure's own message is not shown here, as the lost link is what the player can act on.
  MessageDialog::Show("خطای ارتباط با سرور.", "خطا",
                      {{"خروج", CLR::Red, GameManager::QuitApplication},
                       {"تلاش دوباره", CLR::Green, [] { Shared<SceneLoader>().ReloadGame(); }}},
                      DialogShowOption::ReplaceCurrent);
}

// The item must not be null. IAPManager keeps to this by raising PurchaseSuccess only with an item
// that it has found.
void PurchaseReactions::OnPurchaseSuccess(const ShopItemDataPtr& item) {
  // Comes before the early return below, so that piggy sales are counted too.
  OnPurchaseSuccessAnalytics(*item);
  const bool isOffer = std::ranges::any_of(
      OfferManager::Offers(), [&](const OfferPtr& offer) { return offer->ShopItemId() == item->id; });
  Log::Info(QString("data.ID %1 isOffer %2").arg(item->id).arg(isOffer ? "true" : "false"));

  // The piggy's dialog has a show of its own.
  const UserPiggyPtr& piggy = Shared<UserPiggyData>().Value();
  // Before the server has sent a piggy the pointer is null, and the reward is shown as for other
  // items.
  if (piggy && piggy->piggy.shopItemId == item->id) return;
  // Without the link the dialog on top is the way to reload, and must stay.
  const SmartFox* link = SmartFoxManager::GetSmartFox();
  // Only an offer sold over a live link replaces the current dialog; otherwise the reward opens
  // above it.
  const bool replaces = isOffer && link && link->IsConnected();
  RewardDialog::Show(item->GetResourceList(), false,
                     replaces ? DialogShowOption::ReplaceCurrent : DialogShowOption::OnTop);
}
