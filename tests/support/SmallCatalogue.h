#pragma once

#include "Watch.h"
#include "app/player/User.h"

// A few resources, lists, skins and levels, and a logged-in player, for tests without a stand-in.
namespace SmallCatalogue {

constexpr int userId = 7;
// Resources.
constexpr int gem = 1, xp = 2, ticket = 3, coin = 4, card = 50, samovar = 60;
// Lists: 100 gems to pay; nothing to pay; 5 coins; 2 gems and 3 coins; a samovar; no item.
constexpr int price = 1, noPrice = 2, coins = 3, gemsAndCoins = 4, prize = 5, emptyList = 6;
constexpr qint64 now = 1'800'000'000'000;

// The server's clock stands at `now`; levels end at 100, 250 and 500; the player has 100 gems.
void Load();
SFSObject CommonData();
SFSObject Account();

}  // namespace SmallCatalogue

inline SFSObject Sfs(const QString& json) { return SFSObject::NewFromJsonData(json); }
