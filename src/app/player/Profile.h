#pragma once

#include <map>

#include "app/collections/Collection.h"
#include "app/levels/Level.h"
#include "platform/runtime/Event.h"

class User;
struct Profile;
using ProfilePtr = std::shared_ptr<Profile>;

// A player's statistics.
struct UserProfileStatus {
  static UserProfileStatus Create(const SFSObject& data);

  int GetCollectionCount(CollectionType type) const;
  int GetCollectionCount(int collectionId) const;

  struct CollectionCount {
    int collectionId = 0;
    int count = 0;
  };

  int userId = 0;
  std::vector<CollectionCount> collectionsCount;
  int totalHotDices = 0;
  int realtimeWinCount = 0;
  int realtimeWinStreakRecord = 0;
  int realtimeWinStreakCurrent = 0;
  int diceGridCompletedGamesCount = 0;
  int diceGridMaxSavedDicesCount = 0;
  int normalGamesWithoutTumbikCount = 0;
  int normalGameMaxHotDiceCount = 0;
};

// A skin that a player has equipped.
struct UserSelectedCollection {
  static UserSelectedCollection Create(const SFSObject& data);

  // These throw when the catalogue lacks the set or its collection.
  CollectionSetPtr GetCollectionSet() const;
  int CollectionId() const { return GetCollectionSet()->collectionId; }
  CollectionPtr GetCollection() const;

  int id = 0;
  int userId = 0;
  int collectionSetId = 0;
};

// What everybody can see of a player.
struct Profile {
  static ProfilePtr Create(const SFSObject& data);
  SFSObject ToSFSObject() const;

  bool IsMe(const User& user) const;

  // The equipped set, or else the catalogue's default one.
  CollectionSetPtr GetCollection(CollectionType type) const;
  std::optional<UserSelectedCollection> GetUserCollection(CollectionType type) const;
  void SetCollection(CollectionType type, int collectionSetId);

  void SetName(const QString& newName);
  void SetAvatar(int avatarId);
  void UpdateLevel(int xp);

  int userId = 0;
  QString name;
  int avatar = 0;
  Moment created;
  LevelPtr level;
  std::optional<UserProfileStatus> profileStatus;
  // One per entry id, in the server's order.
  std::vector<UserSelectedCollection> userCollections;
  std::map<CollectionType, CollectionSetPtr> userCollectionSetMap;

  Event<> ProfileChange;
  Event<LevelPtr> LevelChanged;
};
