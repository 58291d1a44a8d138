#pragma once

#include <map>
#include <set>

#include "standin/core/Catalogue.h"

namespace standin {

// An account with all that it owns. Every change of a balance is remembered, and travels as "transactions"
// with the next message to the player.
class Player {
 public:
  explicit Player(const Catalogue& catalogue) : catalogue(&catalogue) {}

  static Player FromSaved(const Catalogue& catalogue, const SFSObject& saved);
  SFSObject ToSaved() const;

  // Resources go by id or by their catalogue name, such as "gem".
  int Balance(int resourceId) const;
  int Balance(const QString& resource) const { return Balance(catalogue->ResourceId(resource)); }
  void SetBalance(int resourceId, int value);
  void SetBalance(const QString& resource, int value) { SetBalance(catalogue->ResourceId(resource), value); }
  // Whether a resource granted for a time, such as "unlimitedTicket", is running.
  bool HasUnlimited(const QString& resource) const;

  bool CanAfford(const std::vector<Item>& items) const;
  bool CanAfford(int listId) const { return CanAfford(catalogue->List(listId)); }
  // Pays the costs and receives the rewards, or throws Refusal and changes nothing.
  void Apply(const std::vector<Item>& items);
  void Grant(int listId) { Apply(catalogue->List(listId)); }
  void Charge(int listId) { Grant(listId); }
  // Charges the first of these prices that the player can afford, or throws Refusal.
  void ChargeFirstAffordable(const std::vector<int>& listIds);

  int Level() const { return catalogue->LevelAt(Balance("xp")); }
  // Puts the player at the start of that level, with every level reward already collected.
  void SetLevel(int level);

  // The user settings all hold numbers. Setting one gives its row, for the reply.
  std::optional<qint64> Setting(const QString& type, const QString& key) const;
  SFSObject SetSetting(const QString& type, const QString& key, qint64 value);

  // Statistics go by their wire keys, such as "total_hot_dices".
  void CountStatistic(const QString& key, int more = 1);
  void RecordStatistic(const QString& key, int candidate);

  // The public profile, which a leaderboard row also starts from.
  SFSObject ProfileRecord() const;
  // The credentials and links that a client stores.
  SFSObject AccountRecord() const;
  // The account with profile, holdings and settings.
  SFSObject LoginRecord() const;
  // The holdings that have changed since the last call.
  SFSArray TakeTransactions();

  int id = 0;
  bool isBot = false;
  QString username;
  QString password;  // derived from the store's secret, never saved
  QString deviceId;
  QString phone;
  std::optional<int> quvestoId;

  QString name;
  int avatar = 0;
  qint64 created = 0;
  std::map<int, int> equippedSets;  // by collection id
  SFSObject statistics;
  int winStreak = 0;
  int winStreakRecord = 0;

  std::map<QString, SFSObject> extensionState;

 private:
  struct Holding {
    int value = 0;
    qint64 expires = 0;  // 0 for never
  };

  SFSObject HoldingRecord(int resourceId) const;
  SFSObject StatusRecord() const;

  const Catalogue* catalogue;
  std::map<int, Holding> holdings;
  std::set<int> changedResources;
  std::map<std::pair<QString, QString>, qint64> settings;
};

}  // namespace standin
