/*
 * Turns a player's unknown cards into cards of a collection's sets and trades what is left over.
 * Duplicates pay currency, full bars of currency become wild cards, and wild cards fill the gaps
 * in a set. Once the ordinary sets are complete, bars pay the collection's reward instead. All of
 * this lives in the player's balances, so each step sees what the one before it changed.
 */
#include "standin/extensions/CollectionExtension.h"

#include <algorithm>

namespace standin {
namespace {

void Add(Player& player, int resourceId, int amount) {
  // Sets no lower bound; the callers check the balance before they take anything away.
  player.SetBalance(resourceId, player.Balance(resourceId) + amount);
}

int MissingCards(const Player& player, const SFSObject& set) {
  // Holding more than the maximum counts as complete, not as a negative gap.
  return std::max(0, set.GetInt("max_count") - player.Balance(set.GetInt("resource_id")));
}

bool IsUnlocked(const Player& player, const SFSObject& set) {
  return player.Level() >= set.GetInt("unlock_level_id");
}

}  // namespace

CollectionExtension::CollectionExtension(StandIn& standIn) : Extension(standIn, "Collection") {
  On("FlipCards", &CollectionExtension::FlipCards);
  On("ConsumeWildCard", &CollectionExtension::ConsumeWildCard);
  On("ConsumeCurrency", &CollectionExtension::ConsumeCurrency);
}

void CollectionExtension::FlipCards(Request& request) {
  const SFSObject collection = catalogue.Row("collections", request.params.GetInt("collection_id"));
  const int unknownCard = collection.GetInt("unknown_card_resource_id");
  SFSArray cards;
  while (request.player.Balance(unknownCard) > 0) {
    // Drawn before the unknown card is taken, so a refusal in DrawCard leaves it with the player.
    cards.AddSFSObject(DrawCard(request.player, collection));
    Add(request.player, unknownCard, -1);
  }
  request.reply.PutInt("collection_id", collection.GetInt("id")).PutSFSArray("collections", cards);
}

SFSObject CollectionExtension::DrawCard(Player& player, const SFSObject& collection) {
  std::vector<SFSObject> wanted;
  std::vector<SFSObject> held;
  for (const SFSObject& set : OrdinarySets(collection)) {
    if (!IsUnlocked(player, set)) continue;
    // A set that is begun but not full goes into both lists, so it can give a new card or a
    // duplicate.
    if (MissingCards(player, set) > 0) wanted.push_back(set);
    if (player.Balance(set.GetInt("resource_id")) > 0) held.push_back(set);
  }
  RefuseUnless(!wanted.empty() || !held.empty(), "no set is open at this level");

  // The chance is rolled only when both lists have sets; otherwise the one that is not empty
  // decides. A duplicate_chance of 30 covers the results from 1 to 30.
  const bool duplicate =
      wanted.empty() || (!held.empty() && dice.Between(1, 100) <= collection.GetInt("duplicate_chance"));
  const auto& pool = duplicate ? held : wanted;
  const SFSObject& set = pool[dice.Between(0, static_cast<int>(pool.size()) - 1)];

  SFSObject card;
  card.PutInt("collection_set_id", set.GetInt("id")).PutInt("amount", 1);
  if (duplicate) {
    card.PutBool("duplicate", true);
    Add(player, collection.GetInt("currency_resource_id"), set.GetInt("currency_value"));
  } else {
    Add(player, set.GetInt("resource_id"), 1);
  }
  return card;
}

void CollectionExtension::ConsumeWildCard(Request& request) {
  Player& player = request.player;
  const SFSObject set = catalogue.Row("collection_sets", request.params.GetInt("collection_set_id"));
  const int wildCard =
      catalogue.Row("collections", set.GetInt("collection_id")).GetInt("wild_card_resource_id");
  // With 7 of 10 cards held and 5 wild cards, 3 are spent.
  const int amount = std::min(MissingCards(player, set), player.Balance(wildCard));
  RefuseUnless(IsUnlocked(player, set) && set.GetInt("max_count") > 1, "the set takes no wild cards");
  RefuseUnless(amount > 0, "there is no wild card to spend on the set");
  Add(player, wildCard, -amount);
  Add(player, set.GetInt("resource_id"), amount);
  request.reply.PutInt("collection_set_id", set.GetInt("id")).PutInt("amount", amount);
}

void CollectionExtension::ConsumeCurrency(Request& request) {
  Player& player = request.player;
  const SFSObject collection = catalogue.Row("collections", request.params.GetInt("collection_id"));
  const int currency = collection.GetInt("currency_resource_id");
  const int barSize = collection.GetInt("max_currency");
  RefuseUnless(barSize > 0 && player.Balance(currency) >= barSize, "the bar is not full");

  // With 250 in currency and bars of 100, 2 bars are spent and 50 stay.
  const int bars = player.Balance(currency) / barSize;
  Add(player, currency, -bars * barSize);
  request.reply.PutInt("collection_id", collection.GetInt("id")).PutInt("amount", bars);

  const auto isIncomplete = [&](const SFSObject& set) { return MissingCards(player, set) > 0; };
  // Sets still locked at the player's level are checked too, so an incomplete one holds back the
  // reward.
  if (std::ranges::any_of(OrdinarySets(collection), isIncomplete))
    return Add(player, collection.GetInt("wild_card_resource_id"), bars);

  for (int bar = 0; bar < bars; ++bar) player.Grant(collection.GetInt("reward_id"));
  request.reply.PutBool("reward", true).PutInt("resource_list_id", collection.GetInt("reward_id"));
}

std::vector<SFSObject> CollectionExtension::OrdinarySets(const SFSObject& collection) const {
  auto sets = catalogue.Rows("collection_sets");
  std::erase_if(sets, [&](const SFSObject& set) {
    // Sets of at most one card are left out: they are never drawn and do not delay the reward.
    return set.GetInt("collection_id") != collection.GetInt("id") || set.GetInt("max_count") <= 1;
  });
  return sets;
}

}  // namespace standin
