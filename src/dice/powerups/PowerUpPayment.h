#pragma once

#include "app/games/Game.h"
#include "app/player/User.h"

// How a player stands with the ways to pay for a power-up.
namespace PowerUpPayment {

// The type of the first option's item; none without one.
std::optional<ResourceType> ItemType(const Game::PriceOptions& options);
// None when the player can afford no option.
ResourceListPtr FirstAffordable(const User& user, const Game::PriceOptions& options);
// The unlimited type while more than a second of it is left, else the item type if `needed` items are held.
std::optional<ResourceType> InUse(const User& user, ResourceType unlimitedType, ResourceType itemType,
                                  int needed);
int SecondsLeft(const User& user, ResourceType unlimitedType);

void OpenShop();

}  // namespace PowerUpPayment
