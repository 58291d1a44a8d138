/*
 * Binds a tournament, its game and the player to the parts of a banner. Fill sets what stays fixed
 * and subscribes to the events that change the rest: ShowState follows the start and the end, Tick
 * the clock and the ticket, and ActivateLockHolderObject the player's level. Derived banners call
 * Fill once they know their look, and ask RefuseIfLocked before they act on a tap.
 */
#include "tournament/banners/TournamentBannerBase.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/ToastMessageManager.h"
#include "app/player/User.h"
#include "tournament/model/TournamentManager.h"

void TournamentBannerBase::Fill(TournamentPtr shownTournament, const BannerLook& look) {
  tournament = std::move(shownTournament);
  User& user = Shared<User>();
  // Can be null for a game that is not registered; the reward and the minimum level below allow
  // for that.
  const IGamePtr game = TournamentManager::GetGame(tournament->id);

  artwork->Show(look.pictures);
  // A look without a colour leaves the present one in place.
  if (look.color) color = *look.color;
  tournamentNameText->text = tournament->name;
  titleIcon->source = GamePicture(game);
  ShowWinReward(game);
  entranceHolder->Initialize(tournament->HasFreeEntrance() ? nullptr : tournament->PlayCost(), user, game,
                             ResourceType::unlimitedTicket);
  ShowState();

  tournament->OnStart.Subscribe(this, &TournamentBannerBase::ShowState);
  tournament->OnFinish.Subscribe(this, &TournamentBannerBase::ShowState);
  tournament->timer.OnSecondChanged.Subscribe(this, &TournamentBannerBase::Tick);
  user.ResourceChanged.Subscribe(this, [this](ResourceType type, auto&&...) { OnTicketChanged(type); });
  button->Clicked.Subscribe(this, &TournamentBannerBase::Clicked);

  // Without a lock isLocked stays false, so RefuseIfLocked lets taps through, and a new level
  // changes nothing.
  if (!look.hasLock) return;
  // A game that is not registered has no level of its own, so it takes the default one.
  constexpr int defaultMinLevel = 5;
  minLevel = game ? Shared<Settings>().GetInt("GameMinLevel", NameOf(game->Type()), defaultMinLevel)
                  : defaultMinLevel;
  user.LevelUp.Subscribe(this, &TournamentBannerBase::ActivateLockHolderObject);
  // Sets the lock for the present level, since LevelUp tells only of later ones. The call is
  // virtual, so a derived banner adds its own part.
  ActivateLockHolderObject();
}

bool TournamentBannerBase::RefuseIfLocked() const {
  if (isLocked) ToastMessageManager::Show(QString(" برای باز شدن تورنمنت به سطح %1 برسید").arg(minLevel));
  return isLocked;
}

void TournamentBannerBase::ActivateLockHolderObject() {
  // The minimum level itself opens the banner: with minLevel 5, level 4 is locked and level 5 is
  // not.
  isLocked = Shared<User>().profile->level->id < minLevel;
  lockHolderObject->setVisible(isLocked);
  lockText->text = QString("سطح %1").arg(minLevel);
}

void TournamentBannerBase::ShowWinReward(const IGamePtr& game) {
  // Hidden first, so that each way out without a gem leaves it hidden. The first gem in the list
  // is shown and the rest are passed over.
  winRewardObject->setVisible(false);
  if (!game || game->Type() != GameType::realtime || !game->GetGame()->winResourceList) return;
  for (const ResourceListItem& item : game->GetGame()->winResourceList->resourceItems) {
    if (item.GetResourceType() != ResourceType::gem) continue;
    winResourceItem->Initialize(item);
    return winRewardObject->setVisible(true);
  }
}

void TournamentBannerBase::ShowState() {
  // Free to play now, not before the start nor after the end. The free label follows Tick, with the ticket.
  freeRedBadge->setVisible(!tournament->PlayCost() && tournament->state == TournamentState::Running);
  prestartHolder->setVisible(tournament->state == TournamentState::PreStart);
  runningHolder->setVisible(tournament->state == TournamentState::Running);
  finishHolder->setVisible(tournament->state == TournamentState::Finished);
  Tick();
}

void TournamentBannerBase::Tick() {
  // A holder of an unlimited ticket gets the price item rather than the free button, even when the
  // entrance is free.
  if (tournament->state == TournamentState::Running &&
      !Shared<User>().HasUnlimitedResource(ResourceType::unlimitedTicket) &&
      (tournament->HasFreeEntrance() || tournament->IsTournamentFree())) {
    entranceHolder->ShowFreeButton();
  } else {
    entranceHolder->ShowResourceItem(tournament->PlayCost());
  }
  clock->Show(*tournament, "به پایان رسید.");
}

void TournamentBannerBase::OnTicketChanged(ResourceType type) {
  // Other resources change neither the price nor the free label, so they need no refresh.
  if (type == ResourceType::unlimitedTicket) Tick();
}

void ReportDiceGridOpened(const Tournament& tournament, const QString& place) {
  const IGamePtr game = TournamentManager::GetGame(tournament.id);
  if (!game || game->Type() != GameType::diceGrid) return;
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "Open", QString::number(tournament.id), place});
}
