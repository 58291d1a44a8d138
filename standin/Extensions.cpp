#include "standin/StandIn.h"
#include "standin/extensions/DevelopExtension.h"
#include "standin/extensions/HotDiceProgressionExtension.h"
#include "standin/extensions/NormalGameExtension.h"
#include "standin/extensions/ProfileExtension.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/UserExtension.h"

namespace standin {

void StandIn::AddExtensions() {
  Add<UserExtension>();
  Add<ProfileExtension>();
  Add<DevelopExtension>();
  Add<HotDiceProgressionExtension>();
  Add<TournamentExtension>();
  Add<NormalGameExtension>();
}

}  // namespace standin
