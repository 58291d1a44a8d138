/*
 * Turns server records into profiles and answers what a player has equipped or collected.
 * Profile::Create resolves each selected entry through the catalogue into userCollectionSetMap,
 * which GetCollection reads, and also keeps the entries in userCollections, which
 * GetUserCollection searches. The catalogue has to be filled before a profile with such entries is
 * created, since an unknown set throws. The setters for name, avatar and level raise their events
 * after the field has changed, so listeners read the new value.
 */
#include "app/player/Profile.h"

#include "app/collections/CollectionManager.h"
#include "app/levels/LevelManager.h"
#include "app/player/User.h"
#include "foundation/containers/Map.h"
#include "platform/runtime/Errors.h"

UserProfileStatus UserProfileStatus::Create(const SFSObject& data) {
  const SFSObject winStreak = Require(data.FindSFSObject("realtime_win_streak"), "realtime_win_streak");
  // Keyed by collection id, so a repeated id leaves one count.
  Map<int, CollectionCount> counts;
  for (const SFSObject& entry : data.GetSFSArray("collections_count").Objects()) {
    const int collectionId = entry.GetInt("collectionId");
    counts.SetItem(collectionId, {collectionId, entry.GetInt("count")});
  }
  return {
      .userId = data.GetInt("user_id"),
      .collectionsCount = counts.Values(),
      .totalHotDices = data.GetInt("total_hot_dices"),
      .realtimeWinCount = data.GetInt("realtime_win_count"),
      .realtimeWinStreakRecord = winStreak.GetInt("record"),
      .realtimeWinStreakCurrent = winStreak.GetInt("currentValue"),
      .diceGridCompletedGamesCount = data.GetInt("dice_grid_completed_games_count"),
      .diceGridMaxSavedDicesCount = data.GetInt("dice_grid_max_saved_dices_count"),
      .normalGamesWithoutTumbikCount = data.GetInt("normal_games_without_tumbik_count"),
      .normalGameMaxHotDiceCount = data.GetInt("normal_game_max_hot_dice_count"),
  };
}

int UserProfileStatus::GetCollectionCount(CollectionType type) const {
  for (const auto& [collectionId, count] : collectionsCount) {
    // Ids missing from the catalogue are skipped. The first collection of the type decides and
    // counts are not summed: with 5 and 3 for two collections of one type, the result is 5.
    const CollectionPtr collection = CollectionManager::GetCollectionById(collectionId);
    if (collection && collection->collectionType == type) return count;
  }
  return 0;
}

int UserProfileStatus::GetCollectionCount(int collectionId) const {
  const auto found = std::ranges::find(collectionsCount, collectionId, &CollectionCount::collectionId);
  return found == collectionsCount.end() ? 0 : found->count;
}

UserSelectedCollection UserSelectedCollection::Create(const SFSObject& data) {
  return {data.GetInt("id"), data.GetInt("user_id"), data.GetInt("collection_set_id")};
}

CollectionSetPtr UserSelectedCollection::GetCollectionSet() const {
  if (auto set = CollectionManager::GetCollectionSet(collectionSetId)) return set;
  throw Failure(QString("collection set %1 not found").arg(collectionSetId));
}

CollectionPtr UserSelectedCollection::GetCollection() const {
  // GetCollectionSet has thrown already if the set is unknown, so the failure below means that the
  // set exists but its collection doesn't.
  if (auto collection = GetCollectionSet()->GetCollection()) return collection;
  throw Failure(QString("collection %1 not found").arg(CollectionId()));
}

ProfilePtr Profile::Create(const SFSObject& data) {
  auto profile = std::make_shared<Profile>();
  profile->userId = data.GetInt("user_id");
  profile->name = data.GetUtfString("name");
  profile->avatar = data.GetInt("avatar");
  profile->level = LevelManager::GetLevel(data.GetInt("level"));
  profile->created = FromUnixMillis(data.GetLong("created"));

  Map<int, UserSelectedCollection> userCollectionIdMap;
  for (const auto& entry : data.GetSFSArray("user_collections").Map(&UserSelectedCollection::Create)) {
    userCollectionIdMap.SetItem(entry.id, entry);
    // The type becomes the map's key, so a collection without one fails the whole profile.
    const CollectionType type = Require(entry.GetCollection()->collectionType, "an equipped set's type");
    // If entries with different ids share a type, the last one wins in this map, while all of them
    // stay in userCollections.
    profile->userCollectionSetMap[type] = entry.GetCollectionSet();
  }
  profile->userCollections = userCollectionIdMap.Values();

  // Without this object profileStatus stays empty, which differs from statistics that are all
  // zero.
  if (const auto status = data.FindSFSObject("user_profile_status")) {
    profile->profileStatus = UserProfileStatus::Create(*status);
  }
  return profile;
}

// Writes the level as its id, which Create looks up again, and an empty list of equipped sets. The
// profile must have a level.
SFSObject Profile::ToSFSObject() const {
  return SFSObject()
      .PutInt("user_id", userId)
      .PutInt("avatar", avatar)
      .PutUtfString("name", name)
      .PutInt("level", Require(level, "level").id)
      .PutSFSArray("user_collections", {});
}

bool Profile::IsMe(const User& user) const { return userId == user.id; }

CollectionSetPtr Profile::GetCollection(CollectionType type) const {
  const auto equipped = userCollectionSetMap.find(type);
  // The stored set can be null, as SetCollection keeps whatever the lookup gives; that falls back
  // to the default too.
  if (equipped != userCollectionSetMap.end() && equipped->second) return equipped->second;
  return CollectionManager::GetDefaultCollection(type);
}

std::optional<UserSelectedCollection> Profile::GetUserCollection(CollectionType type) const {
  for (const UserSelectedCollection& entry : userCollections) {
    if (entry.GetCollection()->collectionType == type) return entry;
  }
  return std::nullopt;
}

// Changes the map alone: userCollections keeps its entries and no event is raised.
void Profile::SetCollection(CollectionType type, int collectionSetId) {
  userCollectionSetMap[type] = CollectionManager::GetCollectionSet(collectionSetId);
}

void Profile::SetName(const QString& newName) {
  name = newName;
  ProfileChange.Raise();
}

void Profile::SetAvatar(int avatarId) {
  avatar = avatarId;
  ProfileChange.Raise();
}

void Profile::UpdateLevel(int xp) {
  const LevelPtr reached = LevelManager::GetLevelByXp(xp);
  // Experience gained within the same level ends here and raises nothing.
  if (reached == level) return;
  level = reached;
  LevelChanged.Raise(reached);
}
