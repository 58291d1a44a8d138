#pragma once

#include "app/dialogs/Dialog.h"
#include "app/player/UserCard.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"
#include "tournament/LeaderboardMap.h"
#include "tournament/model/Tournament.h"

// Opens a tournament game: the player faces the rival one rank above. It closes by itself.
class TournamentStartPage : public Dialog {
  Q_OBJECT
  TEMPLATED(TournamentStartPage)

 public:
  REF(Label, tournamentNameText)
  // The name with its banner.
  REF(QQuickItem, title)
  REF(UserCard, playerUserCard)
  REF(UserCard, rivalUserCard)
  REF(Animator, animator)

  void Initialize(const TournamentPtr& tournament) { tournamentNameText->text = tournament->name; }
  void Initialize(const LeaderboardMap& leaderboardMap);

 private:
  void OnShow() override { setPosition({}); }
  void OnClose() override;
};
