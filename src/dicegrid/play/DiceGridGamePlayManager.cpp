/*
 * Leads one run through its scene. OnStarted shows the start page and asks for the game; the reply
 * sets up the player's seat, and only then are the ending and the revive offers listened to.
 * Leaderboard updates are kept throughout, with the player's first row set aside for the end page.
 * A failed bank leads either to the revive dialog or to giving up, and giving up in turn leads to
 * the end page.
 */
#include "dicegrid/play/DiceGridGamePlayManager.h"

#include "app/analytics/AnalyticManager.h"
#include "app/localdata/LocalData.h"
#include "app/sound/SoundManager.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "platform/runtime/Wait.h"
#include "tournament/TournamentHandler.h"

void DiceGridGamePlayManager::OnStarted() {
  diceGridGame = GamePlayData::GetDiceGridGame();
  tournament = Require(diceGridGame, "the game to play").GetTournament();
  SoundManager::SetMusic("BackgroundMusic", true);
  SetUpSoloBoard(user, diceGridGame->GetGame(), GamePlayData::HintEnabled());
  diceBoardController->PowerupInfoClicked.Subscribe(this, &DiceGridGamePlayManager::OnPowerupInfoClicked);
  rivalItem->Initialize(gridGameHandler);
  playerCard->Init(user.profile);
  hotDiceProgressController->Initialize(this);
  tournamentStartPage->Initialize(tournament);
  DialogManager::Instance().ShowDialog(tournamentStartPage.get(), DialogShowOption::OnTop);

  // The subscriptions, the rival card's included, come before the request, so its reply cannot be
  // missed.
  gridGameHandler.UserDiceGridGameReceived.SubscribeOnce(this, &DiceGridGamePlayManager::UserGameReceived);
  gridGameHandler.LeaderboardReceive.Subscribe(this, &DiceGridGamePlayManager::OnLeaderboardReceive);
  gridGameHandler.GetUserGame(tournament->id, GamePlayData::NewGame());
  user.SetLastMenuTournamentPlayedId(tournament->id);
}

void DiceGridGamePlayManager::UserGameReceived(const UserDiceGridGame& userGame) {
  player.Initialize(*this, user, userGame, diceGridGame->GetGame());
  // No sooner: until now a late reply could still belong to the run that the player has just left.
  gridGameHandler.GameFinished.Subscribe(this, &DiceGridGamePlayManager::OnGameFinished);
  gridGameHandler.ShouldReviveReceive.Subscribe(this, &DiceGridGamePlayManager::OnShouldReviveReceive);

  // The start page and the end page both need a leaderboard. If none has arrived yet, one is built
  // from no rows, which also fills startUserLeaderboard.
  if (!leaderboardMap) OnLeaderboardReceive({});
  tournamentStartPage->Initialize(*leaderboardMap);
  // The run was left at the revive decision. With no revive left to offer it is given up at once,
  // and the reply reaches OnGameFinished through the subscription made above. Otherwise the offer
  // queues behind the introduction.
  if (userGame.hasOpenedReviveDialog && !HasRevive(userGame.reviveIndex)) {
    gridGameHandler.GiveUp();
  } else {
    QueueIntroduction();
    if (userGame.hasOpenedReviveDialog) OfferRevive(userGame.reviveIndex, DialogShowOption::Queue);
  }
  Shared<TournamentHandler>().GetTournamentFreePlayed(tournament->id);
}

void DiceGridGamePlayManager::OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows) {
  leaderboardMap.emplace(rows, user.profile);
  // Set once only, as later updates may already include this run's points.
  if (!startUserLeaderboard) startUserLeaderboard = leaderboardMap->userLeaderboardUser;
}

void DiceGridGamePlayManager::QueueIntroduction() {
  // Tracks whichever dialog the player will close last: the tutorial if it has not been shown
  // before, otherwise the start page. The bomb effect waits for that one.
  Dialog* last = tournamentStartPage;
  if (!LocalData::Map().ContainsKey(DICE_GRID_TUTORIAL_KEY)) {
    diceGridTutorial->Initialize(DICE_GRID_TUTORIAL_KEY);
    DialogManager::Instance().ShowDialog(diceGridTutorial.get(), DialogShowOption::Queue);
    last = diceGridTutorial;
  }
  last->Closed.SubscribeOnce(this, &DiceGridGamePlayManager::CheckForBombTween);
}

Task DiceGridGamePlayManager::CheckForBombTween() {
  if (!GamePlayData::NewGame() ||
      std::ranges::none_of(gridBoardManager->BoxItems(), &GridBoxItem::HasActiveBomb))
    co_return;
  diceBoardController->ToggleCup(false);
  gridBoardManager->PlayBombEffect();
  co_await WaitUnscaled(2);
  player.CheckButtons();
}

// With two revive ids, indices 0 and 1 pass, while -1 and 2 do not.
bool DiceGridGamePlayManager::HasRevive(int reviveIndex) const {
  return reviveIndex >= 0 && reviveIndex < std::ssize(diceGridGame->reviveIds);
}

Task DiceGridGamePlayManager::OnShouldReviveReceive(int reviveIndex) {
  if (!HasRevive(reviveIndex)) co_return gridGameHandler.GiveUp();
  // The pause leaves the lost round in view for a second before the dialog covers it.
  co_await WaitUnscaled(1);
  SoundManager::PlaySingleClip("Wrong");
  OfferRevive(reviveIndex, DialogShowOption::OnTop);
}

void DiceGridGamePlayManager::OfferRevive(int reviveIndex, DialogShowOption option) {
  reviveDialog->Initialize(diceGridGame, reviveIndex);
  DialogManager::Instance().ShowDialog(reviveDialog.get(), option);
}

void DiceGridGamePlayManager::OnGameFinished(bool won, int piggyReward) {
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeExitDialogOnShow();
  hotDiceProgressController->ClaimRewards();
  tournamentEndPage->Initialize(diceGridGame);
  const GamePtr game = diceGridGame->GetGame();
  const ResourceListPtr rewards = won ? game->winResourceList : game->loseResourceList;
  AnalyticManager::DesignEvent({"DiceGrid", "Game", QString::number(tournament->id), "EndGame"});
  // The callback may run after this method has returned, so it holds its own copies of the rewards
  // and the piggy bank's share. It can rely on startUserLeaderboard, because UserGameReceived
  // fills it before any dialog of this run closes the game.
  DialogManager::Instance().ShowDialog(
      tournamentEndPage.get(), DialogShowOption::OnTop, Bind([=, this](TournamentEndPage* page) {
        page->Initialize(*startUserLeaderboard, player.TotalScore(), rewards, piggyReward);
      }));
}

void DiceGridGamePlayManager::OnPowerupInfoClicked() {
  AnalyticManager::DesignEvent(1, {"DiceGrid", "Buttons", "inGame", "PowerUpsInfo"});
}
