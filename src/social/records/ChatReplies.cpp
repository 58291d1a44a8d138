/*
 * Fills a conversation's profiles from the structured reply, keeping the old ones when it has
 * none, and picks the first as the contact.
 */
#include "social/records/ChatReplies.h"

#include "app/player/Profile.h"

void ConversationWithProfileDto::SetupProfiles(const SFSObject& data) {
  if (const auto records = data.FindSFSArray("profiles")) profiles = records->Map(&Profile::Create);
}

std::shared_ptr<Profile> ConversationWithProfileDto::PrivateMessageContactProfile() const {
  return profiles.empty() ? nullptr : profiles.front();
}
