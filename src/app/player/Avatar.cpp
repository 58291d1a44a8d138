/*
 * Fills a player's picture, level and optional name label from a Profile, or with dashes for an
 * empty seat. Initialize and InitializeDummy both end in ShowPlayer, and shownProfile remembers
 * whose data is on screen.
 */
#include "app/player/Avatar.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/player/User.h"

QUrl AvatarPicture(int avatarId) {
  const auto pictures = LiveopsAssetManager::Instance();
  return pictures ? pictures->AvatarSprite(avatarId) : QUrl();
}

void Avatar::Initialize(const ProfilePtr& player) {
  const Profile& profile = Require(player, "profile");
  shownProfile = player;
  ShowPlayer(profile.avatar, Require(profile.level, "level").ToString(), profile.name);
}

void Avatar::InitializeDummy() {
  shownProfile = nullptr;
  ShowPlayer(0, "-", "-  -  -");
}

void Avatar::OnStarted() {
  if (!myProfile) return;
  ShowOwnProfile();
  // ShowOwnProfile has to run first, as it sets the shownProfile subscribed to here.
  shownProfile->ProfileChange.Subscribe(this, &Avatar::ShowOwnProfile);
}

void Avatar::ShowOwnProfile() { Initialize(Shared<User>().profile); }

void Avatar::ShowPlayer(int avatarId, const QString& level, const QString& name) {
  image->source = AvatarPicture(avatarId);
  levelText->text = level;
  if (nameText) nameText->text = name;
}
