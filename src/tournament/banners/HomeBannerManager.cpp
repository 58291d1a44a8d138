/*
 * Fills the home carousel with banners for the running tournaments and chooses where it opens.
 * CreateBanner notes two candidates as it goes: the tournament last played from the menu, and one
 * tempting to a newcomer. OnStarted moves to them only after the carousel has been given all the
 * banners.
 */
#include "tournament/banners/HomeBannerManager.h"

#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "platform/runtime/Templates.h"
#include "tournament/banners/TournamentMenuBanner.h"
#include "tournament/model/TournamentManager.h"

namespace {

// A real prize that the player can try for at once and for nothing.
bool TemptsNewcomer(const Tournament& tournament) {
  const IGamePtr game = TournamentManager::GetGame(tournament.id);
  return Shared<User>().profile->level->id >= Shared<Settings>().GetInt("GameMinLevel", "normal", 1) &&
         tournament.HasFreeEntrance() && game && game->Type() == GameType::normal &&
         tournament.HasPhysicalReward();
}

}  // namespace

void HomeBannerManager::OnStarted() {
  std::vector<TournamentPtr> running = TournamentManager::Tournaments();
  // Filters a local copy, so the manager's own list stays whole.
  std::erase_if(running, [](const TournamentPtr& tournament) { return !tournament->Running(); });
  empty = running.empty();
  if (empty) return;

  // The copies let even two banners wrap round without a hole.
  const int copies = running.size() == 1 ? 1 : 3;
  // Copies follow each other as whole rounds: tournaments A and B give A B A B A B, while a lone A
  // gives one banner.
  for (int copy = 0; copy < copies; ++copy) {
    for (const TournamentPtr& tournament : running) CreateBanner(tournament);
  }
  carousel->Initialize(menuTournamentBanners);
  if (lastMenuTournamentPlayed) carousel->MoveTo(lastMenuTournamentPlayed, true);
  // Comes second so that the newcomer's banner wins when both are set.
  if (firstSeenTournament) carousel->MoveTo(firstSeenTournament, true);
}

void HomeBannerManager::CreateBanner(const TournamentPtr& tournament) {
  auto* banner = Instantiate<TournamentMenuBanner>(carousel->Content());
  banner->Init(tournament);
  menuTournamentBanners.push_back(banner);

  // Each copy overwrites the one before, so this ends up in the last round.
  if (tournament->id == Shared<User>().lastMenuTournamentPlayedId) lastMenuTournamentPlayed = banner;
  // The flag is set on the first match, which keeps later banners and copies, and later starts
  // that find the flag, from being chosen.
  if (!LocalData::Map().ContainsKey(FirstSeenTournamentKey) && TemptsNewcomer(*tournament)) {
    firstSeenTournament = banner;
    LocalData::Map().PutBool(FirstSeenTournamentKey, true);
  }
}
