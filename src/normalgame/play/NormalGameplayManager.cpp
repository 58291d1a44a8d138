/*
 * Runs a normal game's scene from set-up to the end page. OnStarted prepares the board and asks
 * for the player's game; the reply reaches UserGameReceived, which restores the player's state,
 * starts the checkpoint controller and listens for the end. OnGameFinished then collects the
 * checkpoint rewards and shows the result. The tutorial takes the same path without the start
 * page, the hot dice set-up and the finish timer.
 */
#include "normalgame/play/NormalGameplayManager.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/games/GamePlayData.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Wait.h"
#include "tournament/TournamentHandler.h"
#include "tournament/model/Tournament.h"

using namespace std::chrono_literals;

void NormalGameplayManager::OnStarted() {
  normalGame = GamePlayData::GetNormalGame();
  tournament = Require(normalGame, "the game to play").GetTournament();
  SoundManager::SetMusic("BackgroundMusic", true);
  SetUpBoard();
  gameNavbar->Initialize(user);
  leaderboard->Initialize(user);
  if (!TutorialSwitch::Enabled()) {
    WaitForFinish();
    hotDiceProgressController->Initialize(this);
    tournamentStartPage->Initialize(tournament);
    DialogManager::Instance().ShowDialog(tournamentStartPage.get(), DialogShowOption::OnTop);
  }

  // Subscribed before the request below, so that its reply finds a listener.
  normalGameHandler.GetUserGameReceive.Subscribe(this, &NormalGameplayManager::UserGameReceived);
  normalGameHandler.LeaderboardReceive.Subscribe(this, &NormalGameplayManager::OnLeaderboardReceive);
  normalGameHandler.GetUserGame(tournament->id, GamePlayData::NewGame());
  user.SetLastMenuTournamentPlayedId(tournament->id);
}

void NormalGameplayManager::OnDestroyed() {
  // The controller refers to this scene's views and listens to the shared handler, so it must not
  // outlive the scene.
  checkpointController.reset();
  player.Dispose();
}

void NormalGameplayManager::SetUpBoard() {
  const GamePtr game = normalGame->GetGame();
  // The tutorial gets no hints, whatever HintEnabled says.
  SetUpSoloBoard(user, game, !TutorialSwitch::Enabled() && GamePlayData::HintEnabled());
  playerScorePanel->Init(game->roundCount, normalGame->comboMultiplierStart, normalGame->comboMultiplierStep);
  playerScorePanel->TurnOffTimer();
  playerScorePanel->SetProfile(user.profile);
}

void NormalGameplayManager::UserGameReceived(const UserGame& userGame) {
  player.Initialize(*this, user, userGame, normalGame->GetGame());
  // No sooner: until now a late reply could still be the end of the game that the player has just left.
  normalGameHandler.GameFinished.Subscribe(this, &NormalGameplayManager::OnGameFinished);

  // The points of the round in play may yet be lost.
  int banked = 0;
  // Rounds without a score count as 0: scores of 300, none and 450 give 750.
  for (const Round& round : userGame.completedRounds) banked += round.score.value_or(0);
  checkpointController.emplace(checkPointsView, normalGame->checkPoints, normalGameHandler, banked,
                               Shared<CheckPointEventHandler>());

  // Gives the start page below a map to read when the reply brought no leaderboard.
  if (!leaderboardMap) OnLeaderboardReceive({});
  if (!TutorialSwitch::Enabled()) tournamentStartPage->Initialize(*leaderboardMap);
  Shared<TournamentHandler>().GetTournamentFreePlayed(tournament->id);
}

void NormalGameplayManager::OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows) {
  leaderboard->RefreshList(rows);
  leaderboardMap.emplace(rows, user.profile);
  // Once set, the row is kept through later leaderboards, so the end page compares with the
  // standing before play.
  if (!startUserLeaderboard) startUserLeaderboard = leaderboardMap->userLeaderboardUser;
}

void NormalGameplayManager::OnGameFinished(int piggyReward) {
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeExitDialogOnShow();
  tournamentEndPage->Initialize(normalGame);
  hotDiceProgressController->ClaimRewards();
  // The channel is up to date here, as BankReceived raises UpdateCheckpoint ahead of GameFinished.
  const ResourceListPtr rewards = ReportReachedCheckPoints();
  AnalyticManager::DesignEvent({"NormalTournaments", QString::number(tournament->id), "Finished"});
  // The callback holds its own copies of rewards and piggyReward, so it can run after this method
  // has returned.
  DialogManager::Instance().ShowDialog(
      tournamentEndPage.get(), DialogShowOption::OnTop, Bind([=, this](TournamentEndPage* page) {
        page->Initialize(*startUserLeaderboard, playerScorePanel->TotalScore(), rewards, piggyReward);
      }));
}

// Gives the first item of each one's reward.
ResourceListPtr NormalGameplayManager::ReportReachedCheckPoints() const {
  std::vector<ResourceListItem> items;
  for (const CheckPointPtr& checkPoint : Shared<CheckPointEventHandler>().checkPoints) {
    if (!checkPoint) continue;
    const ResourceListPtr& reward = checkPoint->resourceList;
    const QString id = QString::number(checkPoint->id);
    // A checkpoint with an empty reward adds no item but is still reported below.
    if (!reward->resourceItems.empty()) items.push_back(reward->resourceItems.front());
    AnalyticManager::ResourceEvent(reward, "NormalTournaments", id);
    AnalyticManager::DesignEvent(
        {"NormalTournaments", QString::number(tournament->id), "CheckPointsReached", id});
  }
  return ResourceList::New(std::move(items));
}

Routine NormalGameplayManager::WaitForFinish() {
  const Millis left = tournament->finishTime - NetworkTime::Now();
  if (left > 24h) co_return;
  // The fraction is cut off: 90.5 s left become 88.5 and so a wait of 88, which ends between 2 and
  // 3 s before the finish.
  co_await WaitUnscaled(std::trunc(ToSeconds(left - 2s)));
  TournamentFinished();
}

void NormalGameplayManager::TournamentFinished() const {
  // Copies the tournament pointer, so the button does not depend on this manager still existing.
  const auto leave = [finished = tournament] { Shared<SceneLoader>().LoadMenuScene(finished, true); };
  MessageDialog::ShowSimpleMessage("زمان مسابقات به پایان رسید!", "پایان مسابقات",
                                   {"بازگشت", CLR::Blue, leave});
}
