#include <gtest/gtest.h>

#include "standin/extensions/HotDiceProgressionExtension.h"
#include "tests/support/StandInClient.h"

namespace standin {

TEST(HotDiceProgressionExtension, AReachedGoalStartsTheNextAndIsPaidOnce) {
  StandIn standIn;
  Player& player = standIn.LocalPlayer();
  StandInClient client(standIn);
  client.Enter(player);
  const int gems = player.Balance("gem");

  // With a goal of 3, the pushes read 1 of 3, then 2 of 3. The third hot dice reaches the goal, so
  // its push already shows the next one, 0 of 5, along with the completed entry.
  for (const auto& [current, goal] : {std::pair{1, 3}, {2, 3}, {0, 5}}) {
    standIn.Get<HotDiceProgressionExtension>().CountHotDice(player);
    const SFSObject push = client.Receive("HotDiceProgression", "AutomaticHotDiceProgressReceived");
    EXPECT_EQ(push.GetSFSObject("user_hot_dice_progress").GetInt("current"), current);
    EXPECT_EQ(push.GetSFSObject("user_hot_dice_progress").GetInt("goal"), goal);
    EXPECT_EQ(push.ContainsKey("hot_dice_progress_completed"), current == 0);
  }

  EXPECT_EQ(client.Ask("HotDiceProgression", "ClaimRewards").GetSFSArray("completed_progressions").Size(), 1);
  EXPECT_FALSE(client.Ask("HotDiceProgression", "ClaimRewards").ContainsKey("completed_progressions"));
  EXPECT_EQ(player.Balance("gem"), gems + 10);
}

}  // namespace standin
