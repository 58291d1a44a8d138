#pragma once

#include "app/resources/PriceButton.h"
#include "platform/ui/Button.h"
#include "tournament/TournamentClock.h"
#include "tournament/art/TournamentArtwork.h"

// What the banners of the home page and of the tournaments page have in common.
class TournamentBannerBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(Button, button)
  REF(TournamentArtwork, artwork)
  REF(Label, tournamentNameText)
  REF(Picture, titleIcon)
  REF(TournamentClock, clock)
  REF(PriceButton, entranceHolder)
  REF(QQuickItem, prestartHolder)
  REF(QQuickItem, runningHolder)
  REF(QQuickItem, finishHolder)
  REF(QQuickItem, winRewardObject)
  REF(ResourceItem, winResourceItem)
  REF(QQuickItem, freeRedBadge)
  REF(QQuickItem, lockHolderObject)
  REF(Label, lockText)
  STATE(QColor, color, {})

 protected:
  void Fill(TournamentPtr shownTournament, const BannerLook& look);
  // Tells the player why, when the lock is on.
  bool RefuseIfLocked() const;
  virtual void Clicked() = 0;
  virtual void ActivateLockHolderObject();

  TournamentPtr tournament;
  bool isLocked = false;

 private:
  void ShowWinReward(const IGamePtr& game);
  void ShowState();
  void Tick();
  void OnTicketChanged(ResourceType type);

  int minLevel = 0;
};

// Counts a tap that opens a dice-grid tournament from `place`; other games have no such count.
void ReportDiceGridOpened(const Tournament& tournament, const QString& place);
