#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/player/UserCard.h"
#include "platform/ui/Burst.h"
#include "realtime/model/RealtimeGame.h"
#include "realtime/protocol/RealtimeRecords.h"
#include "realtime/streak/WinStreakPanel.h"

// Finds a rival. It opens over the menu, loads the match under it, and outlives whichever of the two goes.
class RealtimeStartPage : public Dialog {
  Q_OBJECT
  TEMPLATED(RealtimeStartPage)

 public:
  REF(Button, cancelButtonObject)
  REF(Animator, animator)
  REF(QQuickItem, searchAvatarObject)
  REF(Picture, searchAvatarImage)
  REF(UserCard, playerCard)
  REF(UserCard, rivalCard)
  REF(Burst, searchParticle)
  REF(Label, tournamentNameText)
  REF(WinStreakControllerStartPage, winStreakControllerStartPage)

  // `leaderboardUser` is the player's row in the game's tournament, if there is one.
  static void Show(const std::optional<LeaderboardUser>& leaderboardUser, const RealtimeGamePtr& game);

 private:
  void Initialize(const std::optional<LeaderboardUser>& leaderboardUser, const RealtimeGamePtr& searched);
  void OnShow() override;
  void OnClose() override;

  Task Search();
  Task CycleAvatars();
  void ChangeAvatar();
  void CancelMatch();
  Task FindMatchReceive(RealtimeGameFindMatchResult result);
  void CancelFindMatchReceive();
  Task BackToMenu();
  // From here on no answer to the search counts.
  void EndSearch();

  RealtimeGamePtr game;
  bool matchNotFound = false;
  int searchSpriteIndex = 0;
  Task matchMakeRoutine;
  Task avatarRoutine;
};
