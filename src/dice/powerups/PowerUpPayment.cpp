/*
 * Answers what a player can pay with, from the stock, the prices and the expiry of unlimited time.
 * It keeps no state, so each answer holds just for the moment of the call.
 */
#include "dice/powerups/PowerUpPayment.h"

#include "app/dialogs/DialogManager.h"
#include "foundation/time/NetworkTime.h"

namespace PowerUpPayment {

namespace {

Millis TimeLeft(const User& user, ResourceType unlimitedType) {
  const auto expiry = user.GetResourceExpireDate(unlimitedType);
  // Zero without an expiry date, and negative once the date has passed; neither counts as
  // unlimited in InUse.
  return expiry ? *expiry - NetworkTime::Now() : Millis(0);
}

}  // namespace

std::optional<ResourceType> ItemType(const Game::PriceOptions& options) {
  if (options.empty() || options.front()->resourceItems.empty()) return std::nullopt;
  return options.front()->resourceItems.front().GetResourceType();
}

ResourceListPtr FirstAffordable(const User& user, const Game::PriceOptions& options) {
  // The order of the options is their priority: a later one is taken only if all before it are out
  // of reach.
  const auto found = std::ranges::find_if(options, [&](const auto& price) { return user.Afford(price); });
  return found == options.end() ? nullptr : *found;
}

std::optional<ResourceType> InUse(const User& user, ResourceType unlimitedType, ResourceType itemType,
                                  int needed) {
  // Unlimited time wins over the stock. With 1000 ms left it no longer counts, with 1001 ms it
  // does.
  if (TimeLeft(user, unlimitedType) > std::chrono::seconds(1)) return unlimitedType;
  if (user.Item(itemType) >= needed) return itemType;
  return std::nullopt;
}

int SecondsLeft(const User& user, ResourceType unlimitedType) {
  return WholeSeconds(TimeLeft(user, unlimitedType));
}

void OpenShop() { DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop); }

}  // namespace PowerUpPayment
