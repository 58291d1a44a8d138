/*
 * Holds the local player's account, profile and balances, loads them from a record and applies
 * later changes. ChangeResource stores a holding and raises ResourceChanged; FollowExperience
 * hears that and has the profile work out its level, and a new level comes back through the
 * profile's LevelChanged as LevelUp. Item, Afford and the expiry queries read resourceMap through
 * FindResource.
 */
#include "app/player/User.h"

#include <algorithm>

#include "app/resources/ResourceManager.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Log.h"

void User::LoadData(const SFSObject& record) {
  id = record.GetInt("id");
  username = record.GetUtfString("username");
  password = record.GetUtfString("password");
  deviceId = record.GetUtfString("device_id");
  phone = record.GetUtfString("phone");
  quvestoId = record.FindInt("quvesto_id");
  Log::Info("user.QuvestoId is " + (quvestoId ? QString::number(*quvestoId) : QString()));

  const auto profileData = record.FindSFSObject("profile");
  if (!profileData) return;

  const bool isFirstLogin = !profile;
  profile = Profile::Create(*profileData);
  // Each load with a profile makes a new Profile object, so its event has to be subscribed to
  // again.
  profile->LevelChanged.Subscribe(this, [this](const LevelPtr& level) { LevelUp.Raise(level); });
  // ResourceChanged belongs to this User and outlives a profile. One subscription is enough, as
  // FollowExperience uses the current profile when called.
  if (isFirstLogin) ResourceChanged.Subscribe(this, &User::FollowExperience);

  // Balances of an earlier load must not linger. Filling the map directly raises no
  // ResourceChanged.
  resourceMap.clear();
  for (const UserResource& holding : record.GetSFSArray("user_resources").Map(&UserResource::New)) {
    resourceMap[holding.resourceId] = holding;
  }
  userSettings.Initialize(record.GetSFSArray("settings"));
}

void User::ChangeResource(const UserResource& holding) {
  if (holding.userId != id) return;
  const auto type = holding.GetResourceType();
  // Copied before the overwrite, so that listeners get the old holding while Item already returns
  // the new balance.
  const auto before = FindResource(holding.resourceId);
  resourceMap[holding.resourceId] = holding;
  if (type) ResourceChanged.Raise(*type, before, holding);
}

int User::Item(ResourceType type) const { return Item(Statics::Id(type)); }

int User::Item(int resourceId) const {
  const auto holding = FindResource(resourceId);
  return holding ? holding->value : 0;
}

std::optional<UserResource> User::FindResource(int resourceId) const {
  const auto found = resourceMap.find(resourceId);
  if (found == resourceMap.end()) return std::nullopt;
  return found->second;
}

std::vector<UserResource> User::UserResources() const {
  std::vector<UserResource> holdings;
  for (const auto& entry : resourceMap) holdings.push_back(entry.second);
  return holdings;
}

std::optional<Moment> User::GetResourceExpireDate(ResourceType type) const {
  const auto holding = FindResource(Statics::Id(type));
  return holding ? holding->expireDate : std::nullopt;
}

bool User::HasUnlimitedResource(ResourceType type) const {
  const auto expiry = GetResourceExpireDate(type);
  return expiry && *expiry > NetworkTime::Now();
}

bool User::Afford(const ResourceListPtr& price) const {
  return !price || std::ranges::all_of(price->resourceItems, [this](const ResourceListItem& item) {
    // Costs are negative amounts: a balance of 30 and an amount of -50 give -20, which is too
    // little. Gains pass unchecked, and the 64-bit sum can't overflow.
    return item.Amount() > 0 || qint64{Item(item.resourceId)} + item.Amount() >= 0;
  });
}

// The last tournament and the last realtime game exclude each other, so setting one resets the
// other to -1.
void User::SetLastMenuTournamentPlayedId(int tournamentId) {
  lastMenuTournamentPlayedId = tournamentId;
  lastMenuRealtimeGamePlayedId = -1;
}

void User::SetLastMenuRealtimeGamePlayedId(int gameId) {
  lastMenuRealtimeGamePlayedId = gameId;
  lastMenuTournamentPlayedId = -1;
}

void User::FollowExperience(ResourceType type, const std::optional<UserResource>&, const UserResource& now) {
  if (type == ResourceType::xp) profile->UpdateLevel(now.value);
}
