/*
 * Fills a player's piggy as games finish and pays out what it saved when its shop item is sold.
 * Reads go through Current, which replaces a missing or outdated piggy first, so asking for a
 * piggy can change the state. AddShare writes the reward back into the event for the code that
 * raised it.
 */
#include "standin/extensions/shop/PiggyExtension.h"

#include "standin/StandIn.h"
#include "standin/extensions/shop/ShopExtension.h"

namespace standin {

PiggyExtension::PiggyExtension(StandIn& standIn) : Extension(standIn, "Piggy") {
  On("GetUserPiggy", &PiggyExtension::Answer);
  On("ClearUserPiggy", [this](Request& request) {
    // Current has already replaced a piggy that ended before it was full, so what passes here is
    // one that is both ended and full.
    RefuseUnless(HasEnded(Current(request.player)), "the piggy is still running");
    Renew(request.player);
    Answer(request);
  });
  On("Verify", [this](Request& request) {
    this->standIn.Get<ShopExtension>().Redeem(request);
    // Answering after the shop has redeemed lets the reply show the piggy as the sale left it.
    Answer(request);
  });
}

void PiggyExtension::Start() {
  standIn.games.Finished.Subscribe(this, &PiggyExtension::AddShare);
  standIn.Get<ShopExtension>().Sold.Subscribe(this, &PiggyExtension::Break);
}

SFSObject& PiggyExtension::Current(Player& player) {
  SFSObject& piggy = State(player);
  // A full piggy stays after its time is up, so the player can still buy it or clear it.
  if (!piggy.ContainsKey("id") || (HasEnded(piggy) && !IsFull(piggy))) Renew(player);
  return piggy;
}

void PiggyExtension::Renew(Player& player) {
  SFSObject& piggy = State(player);
  piggy.PutInt("id", piggy.GetInt("id") + 1)
      .PutInt("user_id", player.id)
      .PutInt("piggy_id", Rules().GetInt("id"))
      .PutInt("dice_count", Rules().GetInt("base_dice_count"))
      .PutLong("created", Now());
}

bool PiggyExtension::HasEnded(const SFSObject& piggy) const {
  return piggy.GetLong("created") + Rules().GetLong("active_duration") < Now();
}

bool PiggyExtension::IsFull(const SFSObject& piggy) const {
  return piggy.GetInt("dice_count") >= Rules().GetInt("max_dice_count");
}

void PiggyExtension::Answer(Request& request) {
  // The rules are added to a copy, so they do not end up in the player's state.
  request.reply.PutSFSObject("user_piggy", SFSObject(Current(request.player)).PutSFSObject("piggy", Rules()));
}

void PiggyExtension::AddShare(FinishedGame& game) {
  SFSObject& piggy = Current(game.player);
  // A score of 2,600 gives 10 + 5 = 15; from 5,000 on the share stays at 20. With room for only 4,
  // 4 are added and reported.
  const int share = std::clamp(10 + game.score / 500, 10, 20);
  const int room = Rules().GetInt("max_dice_count") - piggy.GetInt("dice_count");
  // A full piggy still reports the share, so that the player sees what did not fit.
  game.piggyReward = room > 0 ? std::min(share, room) : share;
  if (room > 0) piggy.PutInt("dice_count", piggy.GetInt("dice_count") + game.piggyReward);
}

// Reads the state directly, because Current would replace a piggy that has just run out and its
// savings would be lost. With 80 dice and a base of 50, the player gets 30; a count below the base
// gives 0, not a deduction.
void PiggyExtension::Break(Player& player, int shopItemId) {
  if (shopItemId != Rules().GetInt("shop_item_id")) return;
  // The shop item's own reward is the dice that a piggy starts with.
  const int saved = std::max(State(player).GetInt("dice_count") - Rules().GetInt("base_dice_count"), 0);
  player.SetBalance("gem", player.Balance("gem") + saved);
  Renew(player);
}

}  // namespace standin
