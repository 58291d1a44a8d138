/*
 * Fills a banner with its coin and player counts and a "new" label, then leaves the common parts
 * to Fill. A tap is raised as an event, unless the lock refuses it.
 */
#include "tournament/banners/TournamentBanner.h"

#include "app/localdata/LocalData.h"

void TournamentBanner::Initialize(const TournamentPtr& shownTournament) {
  setObjectName(QString("banner%1").arg(shownTournament->id));

  const int coins = shownTournament->GetTotalQuvestoCoinsCount();
  quvestoCoinCountObject->setVisible(coins > 0);
  quvestoCoinCountText->text = QString::number(coins);
  quvestoPlayersText->text = QString::number(shownTournament->GetTotalRangeRankLength());

  const QString seenKey = QString("tournament_first_spawn_%1").arg(shownTournament->id);
  // The key must be looked up before it is stored below, or the label would not show even the
  // first time.
  newLabelObject->setVisible(!LocalData::Map().ContainsKey(seenKey));
  LocalData::Map().PutNull(seenKey);

  // Comes last, because a banner with a lock hides the label from inside Fill, and the lines above
  // would show it again.
  Fill(shownTournament, TournamentAsset::Find(shownTournament->RemoteAssetKey()).banner);
}

void TournamentBanner::Clicked() {
  newLabelObject->setVisible(false);
  if (!RefuseIfLocked()) Click.Raise(tournament);
}

// The tournament counts as seen by now, so a banner that can be locked never says "new".
void TournamentBanner::ActivateLockHolderObject() {
  TournamentBannerBase::ActivateLockHolderObject();
  newLabelObject->setVisible(false);
}
