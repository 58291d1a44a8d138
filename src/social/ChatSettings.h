/*
 * Reads chat's switches and limits from the shared Settings at the moment of each call, so callers
 * that keep a result, as RealtimeChatSendMessage does, hold the value of that moment.
 */
#pragma once

#include "app/player/User.h"
#include "app/settings/Settings.h"
#include "platform/runtime/Shared.h"

// What the server has decided about chat.
namespace ChatSettings {

inline bool IsEnabled() { return Shared<Settings>().GetBool("Chat", "privateChatEnable", true); }
inline int MinLevel() { return Shared<Settings>().GetInt("Chat", "minLevel", 1); }
// Neither the profile nor its level is checked for null, so both must be loaded first. The minimum
// itself passes.
inline bool HasReachedMinLevel() { return Shared<User>().profile->level->id >= MinLevel(); }
inline int MessagePreviewLimit() { return Shared<Settings>().GetInt("Chat", "MessagePreviewLimit", 15); }
inline int MessageSizeLimit() { return Shared<Settings>().GetInt("Chat", "MessageSizeLimit", 200); }

}  // namespace ChatSettings
