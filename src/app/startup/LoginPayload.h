#pragma once

#include "app/shop/ShopItemData.h"
#include "app/webplatform/QuvestoShopManager.h"

// Sets the clock, the settings, every registry and the player. Throws on a payload that cannot be read.
void ApplyLoginPayload(const SFSObject& payload, const std::vector<ShopItemDataPtr>& shopItems,
                       QuvestoShopManager& quvestoShopManager);
