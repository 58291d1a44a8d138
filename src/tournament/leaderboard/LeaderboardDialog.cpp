/*
 * Shows a tournament's standings with the one action that fits its state: play, resume or claim
 * the prize. Initialize sets the tournament, OnShow asks the handler for the standings, and the
 * answer decides which buttons appear. From then on Tick refreshes the clock and the price. Claims
 * wait in a queue of their own, because their answers can arrive when the dialog is closed or
 * shows another tournament.
 */
#include "tournament/leaderboard/LeaderboardDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/ToastMessageManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/player/User.h"
#include "app/rewards/RewardDialog.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/Statics.h"
#include "tournament/TournamentHandler.h"
#include "tournament/leaderboard/LeaderboardInfoDialog.h"
#include "tournament/leaderboard/TournamentGameEntrance.h"

void LeaderboardDialog::OnCreated() {
  Dialog::OnCreated();
  setVisible(false);
  playButton->Clicked.Subscribe(this, &LeaderboardDialog::PlayClicked);
  resumeButtonObject->Clicked.Subscribe(this, &LeaderboardDialog::ResumeClicked);
  rewardButton->Clicked.Subscribe(this, &LeaderboardDialog::RewardButtonClicked);
  grayRewardButton->Clicked.Subscribe(this, &LeaderboardDialog::GrayRewardButtonClicked);
  infoButton->Clicked.Subscribe(this, &LeaderboardDialog::OnpenInfoPopUp);
  // Subscribed once and kept when the dialog closes, so that a prize that arrives later is still
  // shown.
  Shared<TournamentHandler>().RewardReceive.Subscribe(this, &LeaderboardDialog::RewardReceived);
}

void LeaderboardDialog::Initialize(TournamentPtr shownTournament) {
  tournament = std::move(shownTournament);
  game = TournamentManager::GetGame(tournament->id);
  infoButton->setVisible(tournament->HasTournamentValidRange());
  price->Initialize(game ? game->PlayCost() : nullptr, Shared<User>(), game, ResourceType::unlimitedTicket);
  timerHolder->setVisible(false);
}

// Runs again when the tournament ends, to fetch the final standings.
void LeaderboardDialog::OnShow() {
  auto& handler = Shared<TournamentHandler>();
  tournament->OnStart.Resubscribe(this, &LeaderboardDialog::TournamentStarted);
  tournament->OnFinish.Resubscribe(this, &LeaderboardDialog::OnShow);
  handler.OnLeaderboardReceived.Resubscribe(this, &LeaderboardDialog::LeaderboardAnswered);

  const auto pack = TournamentAsset::Find(tournament->RemoteAssetKey());
  headerHolder->Show(pack.leaderboardHeader);
  titleLiveopsHolder->source = pack.leaderboardTitle;
  titleText = tournament->name;
  titleIcon->source = GamePicture(game);

  // Which action fits is known only with the standings, so none is offered while they load.
  for (Button* action : {playButton, resumeButtonObject, rewardButton, grayRewardButton}) {
    action->setVisible(false);
  }
  timeToFreeHolder->setVisible(false);
  leaderboardScroll->SetTournament(tournament);
  leaderboardScroll->ClearList();
  // Before the start nothing is requested: empty standings take the place of an answer, and the
  // clock still appears.
  if (tournament->state == TournamentState::PreStart) return LeaderboardReceived({}, false, false);
  handler.GetLeaderBoard(tournament->id);
}

void LeaderboardDialog::OnClose() {
  Shared<TournamentHandler>().OnLeaderboardReceived.Unsubscribe(this);
  tournament->OnStart.Unsubscribe(this);
  tournament->OnFinish.Unsubscribe(this);
  tournament->timer.OnSecondChanged.Unsubscribe(this);
}

void LeaderboardDialog::LeaderboardReceived(const std::vector<LeaderboardUser>& rows, bool resumable,
                                            bool prizeWaits) {
  hasResume = resumable;
  leaderboardScroll->Fill(rows, Shared<User>().id);
  const auto& own = leaderboardScroll->GetLeaderboardUser();
  userRank = own ? std::optional(own->rank) : std::nullopt;
  // Without an own row there is neither rank nor reward, so a reward always comes with a rank.
  userRewards = own ? tournament->GetTournamentReward(own->rank) : nullptr;

  const bool finished = tournament->state == TournamentState::Finished;
  // A claim turns the button off, and the dialog is used again for other tournaments.
  rewardButton->interactable = true;
  rewardButton->setVisible(finished && prizeWaits);
  // For a player whose rank earns a reward that no longer waits to be claimed.
  grayRewardButton->setVisible(finished && !prizeWaits && userRewards);
  // A game to resume replaces the play button, so the two never show together.
  resumeButtonObject->setVisible(tournament->Running() && hasResume);
  playButton->setVisible(tournament->Running() && !hasResume);

  timerHolder->setVisible(true);
  tournament->timer.OnSecondChanged.Resubscribe(this, &LeaderboardDialog::Tick);
  // Fills the clock and the price now, without waiting for the next second.
  Tick();
}

void LeaderboardDialog::LeaderboardAnswered(std::optional<int> asked,
                                            const std::vector<LeaderboardUser>& rows, bool resumable,
                                            bool prizeWaits) {
  // A dialog shown before this one may have asked too, and its answer can come late.
  if (asked && *asked != tournament->id) return;
  LeaderboardReceived(rows, resumable, prizeWaits);
}

void LeaderboardDialog::TournamentStarted() {
  // The empty standings shown before the start left hasResume false, so play is the button to
  // show.
  playButton->setVisible(true);
  Tick();
}

void LeaderboardDialog::Tick() {
  SetupFreeEntranceTimer();
  timerHolder->Show(*tournament, "مسابقه به پایان رسید.");
}

void LeaderboardDialog::SetupFreeEntranceTimer() {
  // The entrance has a price only while the tournament runs, no game waits to be resumed and the
  // player holds no unlimited ticket.
  const bool pays = tournament->state == TournamentState::Running && !hasResume &&
                    !Shared<User>().HasUnlimitedResource(ResourceType::unlimitedTicket);
  const bool free = tournament->IsTournamentFree() || tournament->HasFreeEntrance();
  // The countdown is for a player who has to pay now but will get a free play later.
  const auto nextFreePlay = pays && !free ? tournament->NextFreePlay() : std::nullopt;

  if (pays && free) price->ShowFreeButton();
  timeToFreeHolder->setVisible(nextFreePlay.has_value());
  // Without a countdown the price stays as it was last set, be it the free button above or the
  // cost from Initialize.
  if (!nextFreePlay) return;
  price->ShowResourceItem(tournament->PlayCost());
  timeToFreeText->text = Statics::SecToStringWithDetail(WholeSeconds(*nextFreePlay - NetworkTime::Now()));
}

void LeaderboardDialog::PlayClicked() {
  if (tournament->HasFreeEntrance()) {
    // Relies on a free entrance having an interval, which sets the notification.
    NotificationManager::FreeEntranceNotification(*tournament->freeEntranceInterval);
  } else if (!tournament->CanPlay(Shared<User>())) {
    DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
    // Leaves before EnterGame, so a player who cannot pay does not get into the game.
    return ToastMessageManager::Show("به اندازه کافی تاس ندارید!");
  }
  EnterGame(true);
}

void LeaderboardDialog::EnterGame(bool newGame) {
  EnterTournamentGame(*tournament, game, newGame, hasResume, leaderboardScroll->GetLeaderboardUser());
}

void LeaderboardDialog::RewardButtonClicked() {
  // Keeps what belongs to this claim, as the members change when another tournament is shown. It
  // is queued before the request, so that the answer finds it however soon it comes.
  claims.push_back({tournament, userRewards, userRank});
  Shared<TournamentHandler>().GetReward(tournament->id);
  // Keeps a second tap from queuing the same claim again.
  rewardButton->interactable = false;
}

void LeaderboardDialog::RewardReceived() {
  if (claims.empty()) return;
  // The answer names no tournament here, so it is matched to the oldest claim; answers must come
  // in the order of the requests.
  const Claim claim = claims.front();
  claims.pop_front();
  // The buttons belong to the tournament on show, so an answer for another one leaves them alone.
  if (shown && tournament == claim.tournament) {
    rewardButton->setVisible(false);
    grayRewardButton->setVisible(true);
  }
  // Past this point the rank is set too, since both were taken from the same row.
  if (!claim.prize) return;
  AnalyticManager::ResourceEvent(claim.prize, "LeaderboardRanking", QString("Rank_%1").arg(*claim.rank));
  RewardDialog::Show(claim.prize, true, DialogShowOption::OnTop, claim.rank);
}

void LeaderboardDialog::GrayRewardButtonClicked() {
  MessageDialog::Show("شما قبلا جایزه ی خود را دریافت کرده اید!", "دریافت جایزه", {{"بستن"}});
}

void LeaderboardDialog::OnpenInfoPopUp() {
  // The lambda holds the tournament itself, so it stays alive until the info dialog is
  // initialized.
  DialogManager::Instance().ShowDialog<LeaderboardInfoDialog>(
      DialogShowOption::OnTop,
      [prized = tournament](LeaderboardInfoDialog* dialog) { dialog->Initialize(*prized); });
}
