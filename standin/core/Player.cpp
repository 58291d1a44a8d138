/*
 * Converts an account between its fields and the records that go to clients and to the saved
 * state, and applies the changes of balance in between. Grants and charges both run through Apply,
 * which checks, then stores through SetBalance; that call also marks the resource for the next
 * TakeTransactions. Level, collection counts and profile are worked out from holdings and
 * statistics whenever a record is built. ToSaved builds on LoginRecord and FromSaved reads the
 * same keys, so a key renamed in one must be renamed in the other.
 */
#include "standin/core/Player.h"

#include <algorithm>
#include <utility>

#include "standin/core/Refusal.h"
#include "standin/core/Time.h"

namespace standin {

// The saved form is the login record and the little that a client never sees.
Player Player::FromSaved(const Catalogue& catalogue, const SFSObject& saved) {
  // The password stays empty here; Store::Add derives it once the username is known.
  Player player(catalogue);
  player.id = saved.GetInt("id");
  player.isBot = saved.GetBool("bot");
  player.username = saved.GetUtfString("username");
  player.deviceId = saved.GetUtfString("device_id");
  player.phone = saved.GetUtfString("phone");
  // AccountRecord leaves this key out when there is no link, so its absence has to come back as an
  // empty optional, not as 0.
  player.quvestoId = saved.FindInt("quvesto_id");
  // Statistics have their own key because the profile's copy is mixed with derived fields, such as
  // the card counts.
  player.statistics = saved.GetSFSObject("statistics");

  const SFSObject profile = saved.GetSFSObject("profile");
  player.name = profile.GetUtfString("name");
  player.avatar = profile.GetInt("avatar");
  player.created = profile.GetLong("created");
  for (const SFSObject& row : profile.GetSFSArray("user_collections").Objects())
    player.equippedSets[row.GetInt("id")] = row.GetInt("collection_set_id");
  const SFSObject streak = profile.GetSFSObject("user_profile_status").GetSFSObject("realtime_win_streak");
  player.winStreak = streak.GetInt("currentValue");
  player.winStreakRecord = streak.GetInt("record");

  // Written straight to the holdings: SetBalance would mark each resource as changed and send the
  // whole inventory as transactions after a load.
  for (const SFSObject& row : saved.GetSFSArray("user_resources").Objects())
    player.holdings[row.GetInt("resource_id")] = {row.GetInt("value"), row.GetLong("expire_date")};
  for (const SFSObject& row : saved.GetSFSArray("settings").Objects())
    player.SetSetting(row.GetUtfString("type"), row.GetUtfString("key"),
                      row.GetUtfString("value").toLongLong());
  const SFSObject states = saved.GetSFSObject("extensions");
  for (const QString& extension : states.GetKeys())
    player.extensionState[extension] = states.GetSFSObject(extension);
  return player;
}

// Level and card counts travel along inside the login record, but loading ignores them and works
// them out again.
SFSObject Player::ToSaved() const {
  SFSObject states;
  for (const auto& [extension, state] : extensionState) states.PutSFSObject(extension, state);
  SFSObject saved = LoginRecord();
  saved.RemoveElement("password");
  return saved.PutBool("bot", isBot)
      .PutSFSObject("statistics", statistics)
      .PutSFSObject("extensions", states);
}

int Player::Balance(int resourceId) const {
  return holdings.contains(resourceId) ? holdings.at(resourceId).value : 0;
}

// Keeps the expiry of an existing holding and creates a missing one. The resource is marked even
// if the value stays the same.
void Player::SetBalance(int resourceId, int value) {
  holdings[resourceId].value = value;
  changedResources.insert(resourceId);
}

// Only the expiry counts, not the value. A holding without one has 0 there, which is never later
// than now, so it gives false.
bool Player::HasUnlimited(const QString& resource) const {
  const auto holding = holdings.find(catalogue->ResourceId(resource));
  return holding != holdings.end() && holding->second.expires > Now();
}

// Costs are negative amounts: with a balance of 50, an item of -50 passes and one of -51 fails.
bool Player::CanAfford(const std::vector<Item>& items) const {
  return std::ranges::all_of(
      items, [this](const Item& item) { return Balance(item.resourceId) + item.amount >= 0; });
}

void Player::Apply(const std::vector<Item>& items) {
  // The check comes before the first change, so a refusal leaves no half-paid list behind.
  RefuseUnless(CanAfford(items), "the player cannot afford it");
  for (const Item& item : items) {
    if (item.durationMs > 0) {
      Holding& holding = holdings[item.resourceId];
      // Time still running is extended, time run out is not counted. At 1000, an expiry of 1600
      // plus 500 gives 2100, while an old expiry of 400 gives 1500.
      holding.expires = std::max(holding.expires, Now()) + item.durationMs;
      SetBalance(item.resourceId, 1);
    } else if (item.amount != 0) {
      // An item with neither duration nor amount is skipped, so it marks nothing as changed.
      SetBalance(item.resourceId, Balance(item.resourceId) + item.amount);
    }
  }
}

// The order of the ids is the order of preference, not of price. An empty list is refused like one
// that is too dear.
void Player::ChargeFirstAffordable(const std::vector<int>& listIds) {
  const auto price = std::ranges::find_if(listIds, [this](int listId) { return CanAfford(listId); });
  RefuseUnless(price != listIds.end(), "the player cannot afford it");
  Charge(*price);
}

void Player::SetLevel(int level) {
  // Level follows from xp, so xp is what gets set. Each row holds the xp at which its level ends:
  // level 5 starts at the xp of row 4, and level 1 at 0.
  SetBalance("xp", level == 1 ? 0 : catalogue->Row("level_array", level - 1).GetInt("xp"));
  SetSetting("Level", "collected", level);
}

// An empty result means never set, which callers can tell from a stored 0.
std::optional<qint64> Player::Setting(const QString& type, const QString& key) const {
  const auto setting = settings.find({type, key});
  return setting == settings.end() ? std::nullopt : std::optional(setting->second);
}

SFSObject Player::SetSetting(const QString& type, const QString& key, qint64 value) {
  settings[{type, key}] = value;
  return Catalogue::SettingRow(type, key, QString::number(value));
}

void Player::CountStatistic(const QString& key, int more) {
  statistics.PutInt(key, statistics.GetInt(key) + more);
}

// Keeps the highest value: after 7, a candidate of 5 changes nothing and 9 replaces it.
void Player::RecordStatistic(const QString& key, int candidate) {
  statistics.PutInt(key, std::max(statistics.GetInt(key), candidate));
}

SFSObject Player::ProfileRecord() const {
  SFSArray equipped;
  for (const auto& [collectionId, setId] : equippedSets)
    equipped.AddSFSObject(
        SFSObject().PutInt("id", collectionId).PutInt("user_id", id).PutInt("collection_set_id", setId));
  return SFSObject()
      .PutInt("user_id", id)
      .PutUtfString("name", name)
      .PutInt("avatar", avatar)
      .PutInt("level", Level())
      .PutLong("created", created)
      .PutSFSArray("user_collections", equipped)
      .PutSFSObject("user_profile_status", StatusRecord());
}

SFSObject Player::StatusRecord() const {
  std::map<int, int> cardsByCollection;
  // Sets of one collection add up: balances of 3 and 2 give a count of 5. A collection without
  // cards is still listed, with 0.
  for (const SFSObject& set : catalogue->Rows("collection_sets"))
    cardsByCollection[set.GetInt("collection_id")] += Balance(set.GetInt("resource_id"));
  SFSArray cards;
  for (const auto& [collectionId, count] : cardsByCollection)
    cards.AddSFSObject(SFSObject().PutInt("collectionId", collectionId).PutInt("count", count));
  return SFSObject(statistics)
      .PutInt("user_id", id)
      .PutSFSArray("collections_count", cards)
      .PutSFSObject("realtime_win_streak",
                    SFSObject().PutInt("record", winStreakRecord).PutInt("currentValue", winStreak));
}

SFSObject Player::AccountRecord() const {
  SFSObject account;
  account.PutInt("id", id).PutUtfString("username", username).PutUtfString("password", password);
  account.PutUtfString("device_id", deviceId);
  if (!phone.isEmpty()) account.PutUtfString("phone", phone);
  if (quvestoId) account.PutInt("quvesto_id", *quvestoId);
  return account;
}

SFSObject Player::LoginRecord() const {
  SFSArray resources;
  for (const auto& [resourceId, holding] : holdings) resources.AddSFSObject(HoldingRecord(resourceId));
  SFSArray rows;
  for (const auto& [place, value] : settings)
    rows.AddSFSObject(Catalogue::SettingRow(place.first, place.second, QString::number(value)));
  return AccountRecord()
      .PutSFSObject("profile", ProfileRecord())
      .PutSFSArray("user_resources", resources)
      .PutSFSArray("settings", rows);
}

SFSArray Player::TakeTransactions() {
  SFSArray transactions;
  // The exchange empties the marks, so a second call gives nothing. A resource that went from 100
  // to 90 to 95 yields one row, with 95.
  for (const int resourceId : std::exchange(changedResources, {}))
    transactions.AddSFSObject(HoldingRecord(resourceId));
  return transactions;
}

SFSObject Player::HoldingRecord(int resourceId) const {
  // Throws if there is no such holding. Callers pass keys of the holdings or marked ids, and
  // SetBalance creates the holding before it marks.
  const Holding& holding = holdings.at(resourceId);
  SFSObject record;
  record.PutInt("user_id", id).PutInt("resource_id", resourceId).PutInt("value", holding.value);
  if (holding.expires != 0) record.PutLong("expire_date", holding.expires);
  return record;
}

}  // namespace standin
