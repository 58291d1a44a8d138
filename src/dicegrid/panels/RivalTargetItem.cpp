/*
 * Takes the rival from each leaderboard update and shows it on the card: directly the first time,
 * later through an animation whose UpdateRivalCard moment swaps in the new data.
 */
#include "dicegrid/panels/RivalTargetItem.h"

#include "app/player/User.h"
#include "app/sound/SoundManager.h"
#include "tournament/LeaderboardMap.h"

void RivalTargetItem::Initialize(DiceGridGameHandler& diceGridHandler) {
  diceGridHandler.LeaderboardReceive.Subscribe(this, &RivalTargetItem::OnLeaderboardReceive);
  animator->OnMoment("UpdateRivalCard", this, &RivalTargetItem::UpdateRivalCard);
}

void RivalTargetItem::OnLeaderboardReceive(const std::vector<LeaderboardUser>& rows) {
  // The new rival is stored before the comparison, so the card already finds it when the animation
  // reaches its moment.
  const auto shown =
      std::exchange(rivalUser, LeaderboardMap(rows, Shared<User>().profile).rivalLeaderboardUser);
  if (!shown) {
    UpdateRivalCard();
  } else if (shown->score != rivalUser->score || shown->profile->userId != rivalUser->profile->userId) {
    animator->SetTrigger("update");
    SoundManager::PlaySingleClip("SectionBonus");
  }
}

void RivalTargetItem::UpdateRivalCard() {
  rivalCard->Init(*rivalUser);
  rivalCard->setVisible(true);
  leading = rivalUser->profile->userId == Shared<User>().profile->userId;
}
