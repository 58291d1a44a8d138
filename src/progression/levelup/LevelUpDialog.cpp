/*
 * Presents a reached level, lets the animation reveal the reward, and closes once the reward has
 * been collected. The level is set before OnShow runs the sound and animation; the button then
 * sends the request, and one of two replies either finishes the dialog or hands the button back.
 */
#include "progression/levelup/LevelUpDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/UserHandler.h"
#include "app/sound/SoundManager.h"
#include "foundation/utility/BehaviourExtentions.h"

void LevelUpDialog::Show(const LevelPtr& level, DialogShowOption option) {
  DialogManager::Instance().ShowDialog<LevelUpDialog>(
      option, [level](LevelUpDialog* dialog) { dialog->PrivateShow(level); });
}

void LevelUpDialog::OnCreated() {
  // The animation decides when the particles and the reward appear, by reaching these named
  // moments.
  animator->OnMoment("PlayParticle", this, &LevelUpDialog::PlayParticle);
  animator->OnMoment("ShowResource", this, &LevelUpDialog::ShowResource);
}

void LevelUpDialog::PrivateShow(const LevelPtr& reached) {
  level = reached;
  levelText->text = level->ToString();
  resourceItem->Initialize(level->resourceList, true);
}

void LevelUpDialog::OnShow() {
  SoundManager::PlaySingleClip("levelUp");
  BehaviourExtentions::CallWithDelay(
      this, [this] { animator->SetBool("show", true); }, 1);
  collectButton->Clicked.Subscribe(this, &LevelUpDialog::CollectClicked);
}

void LevelUpDialog::OnClose() {
  animator->SetBool("show", false);
  collectButton->Clicked.Unsubscribe(this);
}

void LevelUpDialog::CollectClicked() {
  // Off until a reply comes, so a second tap cannot send another request.
  collectButton->interactable = false;
  UserHandler& handler = Shared<UserHandler>();
  handler.CollectLevelRewardReceive.SubscribeOnce(&awaitingReply, [this] { CollectLevelRewardReceive(); });
  // A refusal must not leave the button off for good: the player may try again.
  handler.CollectLevelRewardRefused.SubscribeOnce(&awaitingReply, [this] {
    // Drops the success subscription as well; otherwise each retry would add one more, and a
    // single reply would be handled several times.
    awaitingReply.DropAll();
    collectButton->interactable = true;
  });
  handler.CollectedLevelReward();
}

void LevelUpDialog::CollectLevelRewardReceive() {
  awaitingReply.DropAll();
  resourceItem->setVisible(false);
  const QString name = QString("Level_%1").arg(level->id);
  AnalyticManager::DesignEvent({"LevelUp", name});
  for (const ResourceListItem& item : level->resourceList->resourceItems)
    AnalyticManager::SourceEvent(item, "LevelUps", name);
  AnalyticManager::ProgressEvent({"LevelUp", name});
  Close();
}
