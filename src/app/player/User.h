#pragma once

#include <map>

#include "app/player/Profile.h"
#include "app/resources/Resource.h"
#include "app/settings/Settings.h"
#include "platform/runtime/PlayerState.h"
#include "platform/runtime/Shared.h"

// The local player, as Shared<User>(): the account, the profile and every balance.
class User : public Owner, public PlayerState {
 public:
  // A record without "profile" sets the account's own fields only.
  void LoadData(const SFSObject& record);
  // Applies one of a reply's transactions.
  void ChangeResource(const UserResource& holding);

  // The balance; 0 for what the player does not hold.
  int Item(ResourceType type) const;
  int Item(int resourceId) const;
  std::optional<UserResource> FindResource(int resourceId) const;
  std::vector<UserResource> UserResources() const;

  std::optional<Moment> GetResourceExpireDate(ResourceType type) const;
  bool HasUnlimitedResource(ResourceType type) const;
  // True for no price too.
  bool Afford(const ResourceListPtr& price) const;

  // Empty for none.
  void SetPhone(const QString& number) { phone = number; }
  void SetQuvestoID(std::optional<int> linkedId) { quvestoId = linkedId; }
  void SetLastMenuTournamentPlayedId(int tournamentId);
  void SetLastMenuRealtimeGamePlayedId(int gameId);

  int id = 0;
  QString username;
  QString password;
  QString deviceId;
  QString phone;
  // None before the first login.
  ProfilePtr profile;
  std::optional<int> quvestoId;
  Settings userSettings;
  int lastMenuTournamentPlayedId = -1;
  int lastMenuRealtimeGamePlayedId = -1;

  Event<LevelPtr> LevelUp;
  // The type, the holding before (none for the first) and the holding now. Cards and named items raise
  // nothing.
  Event<ResourceType, std::optional<UserResource>, UserResource> ResourceChanged;

 private:
  // The account stays, to be replaced by the login's; the games last played were the last player's.
  void ForgetPlayer() override { lastMenuTournamentPlayedId = lastMenuRealtimeGamePlayedId = -1; }
  void FollowExperience(ResourceType type, const std::optional<UserResource>& before,
                        const UserResource& now);

  std::map<int, UserResource> resourceMap;
};
