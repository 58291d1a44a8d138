/*
 * Keeps a player's count towards the current hot-dice goal and the goals already reached but not
 * yet paid. Start subscribes CountHotDice to the games' event; reached goals collect in
 * "unclaimed" until ClaimRewards grants them together.
 */
#include "standin/extensions/HotDiceProgressionExtension.h"

#include "standin/StandIn.h"

namespace standin {

HotDiceProgressionExtension::HotDiceProgressionExtension(StandIn& standIn)
    : Extension(standIn, "HotDiceProgression") {
  On("GetUserHotDiceProgress", [this](Request& request) {
    request.reply.PutSFSObject("user_hot_dice_progress", Progression(request.player));
  });
  On("ClaimRewards", &HotDiceProgressionExtension::ClaimRewards);
}

void HotDiceProgressionExtension::Start() {
  standIn.games.HotDice.Subscribe(this, &HotDiceProgressionExtension::CountHotDice);
}

void HotDiceProgressionExtension::CountHotDice(Player& player) {
  SFSObject& state = State(player);
  state.PutInt("current", state.GetInt("current") + 1);

  SFSObject push;
  // Read before "completed" rises, so this is still the goal being counted. With a goal of 3, the
  // third hot dice stores this record with current 3 and resets the counter, and the push below
  // shows the next goal at 0.
  const SFSObject reached = Progression(player);
  if (reached.GetInt("current") >= reached.GetInt("goal")) {
    state.PutSFSArray("unclaimed", state.GetSFSArray("unclaimed").AddSFSObject(reached))
        .PutInt("completed", state.GetInt("completed") + 1)
        .PutInt("current", 0);
    push.PutBool("hot_dice_progress_completed", true);
  }
  Push(player, "AutomaticHotDiceProgressReceived",
       push.PutSFSObject("user_hot_dice_progress", Progression(player)));
}

SFSObject HotDiceProgressionExtension::Progression(Player& player) const {
  const SFSObject& state = State(player);
  const auto goals = catalogue.Rows("hot_dice_goals");
  RefuseUnless(!goals.empty(), "the catalogue has no hot-dice goals");
  // With three goals and four completed, 4 % 3 = 1 picks the second goal again.
  SFSObject progression = goals[state.GetInt("completed") % goals.size()];
  return progression.PutInt("user_id", player.id).PutInt("current", state.GetInt("current"));
}

void HotDiceProgressionExtension::ClaimRewards(Request& request) {
  SFSObject& state = State(request.player);
  const auto unclaimed = state.FindSFSArray("unclaimed");
  // With nothing to claim, the reply carries no "completed_progressions".
  if (!unclaimed) return;
  for (const SFSObject& progression : unclaimed->Objects())
    request.player.Grant(progression.GetInt("reward_id"));
  // Removed once granted, so that a second claim finds nothing to pay.
  state.RemoveElement("unclaimed");
  request.reply.PutSFSArray("completed_progressions", *unclaimed);
}

}  // namespace standin
