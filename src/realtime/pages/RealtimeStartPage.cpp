/*
 * Runs the search for a rival, from the opening of the page to its close. Show hands the game over
 * through Initialize, and OnShow subscribes to both possible answers and starts Search. Search
 * loads the match scene, sends the request and cancels it on timeout. The answer then decides the
 * way out: FindMatchReceive drops the menu scene and goes on into the match, while
 * CancelFindMatchReceive drops the match scene and returns to the menu. Every way out goes through
 * EndSearch.
 */
#include "realtime/pages/RealtimeStartPage.h"

#include "app/analytics/AnalyticManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Wait.h"
#include "realtime/protocol/RealtimeGameHandler.h"
#include "tournament/model/Tournament.h"

namespace {

// In seconds, for a server that sends none.
constexpr int defaultCancelDelay = 5;
constexpr int defaultTimeout = 30;

}  // namespace

void RealtimeStartPage::Show(const std::optional<LeaderboardUser>& leaderboardUser,
                             const RealtimeGamePtr& game) {
  // The callback captures copies, so it does not depend on the caller's references. It has to run
  // before OnShow, which dereferences the game.
  DialogManager::Instance().ShowDialog<RealtimeStartPage>(
      DialogShowOption::OnTop, [=](RealtimeStartPage* page) { page->Initialize(leaderboardUser, game); });
}

void RealtimeStartPage::Initialize(const std::optional<LeaderboardUser>& leaderboardUser,
                                   const RealtimeGamePtr& searched) {
  game = searched;
  playerCard->Init(
      leaderboardUser.value_or(LeaderboardUser::UserLeaderboardUser(Shared<User>().profile, 0, 0)));
  tournamentNameText->text = game->HasTournament() ? game->GetTournament()->name : QString();
}

void RealtimeStartPage::OnShow() {
  auto& handler = Shared<RealtimeGameHandler>();
  handler.FindMatchReceive.Subscribe(this, &RealtimeStartPage::FindMatchReceive);
  handler.CancelFindMatchReceive.Subscribe(this, &RealtimeStartPage::CancelFindMatchReceive);
  cancelButtonObject->Clicked.Subscribe(this, &RealtimeStartPage::CancelMatch);
  animator->SetBool("show", true);
  // Kept in a member so that CancelMatch and EndSearch can stop it at whichever wait it has
  // reached.
  matchMakeRoutine = Search();
  if (!game->HasTournament()) winStreakControllerStartPage->Initialize();
}

void RealtimeStartPage::OnClose() {
  EndSearch();
  animator->SetBool("show", false);
}

Task RealtimeStartPage::Search() {
  co_await Wait(0.25);
  // The loader would drop the request while the menu is still opening.
  co_await WaitUntil([] { return !Shared<SceneLoader>().IsBusy(); });
  // The match scene is loaded before the request goes out, so it is there when a rival is found.
  co_await Shared<SceneLoader>().LoadRealtime(game);
  co_await Wait(0.2);
  SoundManager::SetMusic("searchRival", true);
  searchParticle->Play();
  // Not awaited: the avatars go on changing while this routine moves on to the request and its
  // timeout.
  avatarRoutine = CycleAvatars();
  co_await Wait(1);

  auto& handler = Shared<RealtimeGameHandler>();
  handler.FindMatch(game->id);
  const int timeout = Shared<Settings>().GetInt("Realtime", "matchMakeTimeout", defaultTimeout);
  // Capped so that the second wait cannot be negative. With the defaults the button appears after
  // 5 seconds and the search is cancelled 25 seconds later, at 30. With a timeout of 3 the delay
  // becomes 3 and the second wait 0.
  const int cancelDelay =
      std::min(timeout, Shared<Settings>().GetInt("Realtime", "cancelMatchMakeDelay", defaultCancelDelay));
  co_await Wait(cancelDelay);
  cancelButtonObject->setVisible(true);
  co_await Wait(timeout - cancelDelay);
  handler.CancelFindMatch();
  // Tells a timeout from the player's own cancel when the server answers. The page stays
  // subscribed until then, so a match made at the last moment is still accepted.
  matchNotFound = true;
}

Task RealtimeStartPage::CycleAvatars() {
  // Has no end of its own; EndSearch stops it by cancelling avatarRoutine.
  for (;;) {
    ChangeAvatar();
    co_await Wait(0.05);
  }
}

void RealtimeStartPage::ChangeAvatar() {
  searchAvatarImage->source = AvatarPicture(searchSpriteIndex);
  if (++searchSpriteIndex >= LiveopsAssetManager::Instance()->AvatarCount()) searchSpriteIndex = 0;
}

void RealtimeStartPage::CancelMatch() {
  // Stops the timeout first, so it can neither send a second cancel nor set matchNotFound. The
  // page closes later, when the server confirms.
  matchMakeRoutine.Cancel();
  Shared<RealtimeGameHandler>().CancelFindMatch();
}

// Takes the result by value, because `rival` below refers into it and a coroutine can outlive its
// caller's argument.
Task RealtimeStartPage::FindMatchReceive(RealtimeGameFindMatchResult result) {
  AnalyticManager::DesignEvent({game->AnalyticsEventName(), "MatchMaking", "IsMade"});
  AnalyticManager::ResourceEvent(game->PlayCost(), "RealtimeTournaments", "Entrances");
  SoundManager::StopMusic();
  SoundManager::PlaySingleClip("matchMade");
  // Must precede the waits below: otherwise the timeout could still cancel a match that has been
  // made. This handler's own task is in neither member, so it does not cancel itself.
  EndSearch();
  searchAvatarObject->setVisible(false);

  const auto& rival = result.RivalOf(Shared<User>().id);
  rivalCard->Init(LeaderboardUser::UserLeaderboardUser(rival.profile, rival.leaderboardScore, 0));
  rivalCard->setVisible(true);
  co_await Shared<SceneLoader>().UnloadScene(SceneName::Menu);
  co_await Wait(3);
  SoundManager::SetMusic("BackgroundMusic", false);
  Close();
}

void RealtimeStartPage::CancelFindMatchReceive() {
  AnalyticManager::DesignEvent({game->AnalyticsEventName(), "MatchMaking", "NotMade"});
  EndSearch();
  // After a timeout the player reads a message first, and its button leads back. After the
  // player's own cancel the page goes back at once.
  if (matchNotFound) {
    MessageDialog::ShowSimpleMessage("حریفی پیدا نشد!", "خطا",
                                     {"باشه", CLR::Blue, Bind([this] { BackToMenu(); }), true});
  } else {
    BackToMenu();
  }
}

Task RealtimeStartPage::BackToMenu() {
  SoundManager::SetMusic("MenuMusic", true);
  co_await Shared<SceneLoader>().UnloadScene(SceneName::Realtime);
  Shared<SceneLoader>().SetActiveScene(SceneName::Menu);
  // Closed last, so the page is still open while the scenes change beneath it.
  Close();
}

// Can run twice, once when an answer arrives and again from OnClose, so each step here has to
// stand being repeated.
void RealtimeStartPage::EndSearch() {
  Shared<RealtimeGameHandler>().FindMatchReceive.Unsubscribe(this);
  Shared<RealtimeGameHandler>().CancelFindMatchReceive.Unsubscribe(this);
  matchMakeRoutine.Cancel();
  avatarRoutine.Cancel();
  searchParticle->Stop();
  cancelButtonObject->setVisible(false);
}
