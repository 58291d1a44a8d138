#pragma once

#include "app/player/UserCard.h"
#include "dicegrid/play/DiceGridGameHandler.h"
#include "platform/runtime/Animator.h"

// The player one rank above, whose score is the next to beat. The leader sees their own record.
class RivalTargetItem : public Component {
  Q_OBJECT
  TEMPLATED(RivalTargetItem)

 public:
  REF(UserCard, rivalCard)
  REF(Animator, animator)
  STATE(bool, leading, false)

  void Initialize(DiceGridGameHandler& diceGridHandler);
  const std::optional<LeaderboardUser>& GetLeaderboardUser() const { return rivalUser; }

 private:
  void OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows);
  void UpdateRivalCard();

  std::optional<LeaderboardUser> rivalUser;
};
