/*
 * Changes the caller's own name and avatar, and answers with the profile of whichever player is
 * asked for.
 */
#include "standin/extensions/ProfileExtension.h"

namespace standin {

ProfileExtension::ProfileExtension(StandIn& standIn) : Extension(standIn, "Profile") {
  On("UpdateProfile", &ProfileExtension::UpdateProfile);
  On("GetProfile", &ProfileExtension::GetProfile);
}

void ProfileExtension::UpdateProfile(Request& request) {
  constexpr int longestName = 20;
  // Trimmed before the checks, so a name of spaces counts as empty and outer spaces don't use up
  // the 20 UTF-16 units allowed.
  const QString newName = request.params.GetUtfString("name").trimmed();
  const int avatar = request.params.GetInt("avatar_id");
  RefuseUnless(!newName.isEmpty() && newName.size() <= longestName, "the name is empty or too long");
  RefuseUnless(avatar >= 0, "no such avatar");
  // Set only after both checks, so a refusal changes neither value.
  request.player.name = newName;
  request.player.avatar = avatar;
}

void ProfileExtension::GetProfile(Request& request) {
  request.reply.PutSFSObject("profile", store.GetPlayer(request.params.GetInt("user_id")).ProfileRecord());
}

}  // namespace standin
