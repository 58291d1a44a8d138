/*
 * Leads the player through a reward list one item at a time. Show hands the list to Fill, which
 * resets the state and starts ShowItem; each click on the collect button then moves to the next
 * item or closes the dialog. The animation runs alongside and reveals the title and the confetti
 * at its own named moments. A physical item also opens the support page.
 */
#include "app/rewards/RewardDialog.h"

#include "app/player/UserHandler.h"
#include "app/sound/SoundManager.h"
#include "app/webplatform/PlatformWrapper.h"
#include "platform/runtime/Wait.h"

namespace {

constexpr double collectDelay = 0.5;

// Ranks 1 to 3 have their own wording, and another rank, such as 4, is put into the pattern. No
// rank gives the plain title.
QString TitleFor(std::optional<int> rank) {
  if (!rank) return "پنجره جوایز";
  if (rank == 1) return "نفر اول پنجره جوایز";
  if (rank == 2) return "نفر دوم پنجره جوایز";
  if (rank == 3) return "نفر سوم پنجره جوایز";
  return QString("نفر  %1ام پنجره جوایز").arg(*rank);
}

}  // namespace

RewardDialog* RewardDialog::Show(const ResourceListPtr& list, bool leaderBoardWinner, DialogShowOption option,
                                 std::optional<int> userRank) {
  // The arguments are captured by value because a deferred dialog is filled after this call has
  // returned.
  return DialogManager::Instance().ShowDialog<RewardDialog>(
      option, [=](RewardDialog* dialog) { dialog->Fill(list, leaderBoardWinner, userRank); });
}

void RewardDialog::OnCreated() {
  collectButton->Clicked.Subscribe(this, &RewardDialog::CollectClicked);
  animator->OnMoment("Confetti", this, &RewardDialog::OnConfetiParticle);
  animator->OnMoment("Title", this, &RewardDialog::OnRewardDialogShow);
}

void RewardDialog::Fill(const ResourceListPtr& list, bool leaderBoardWinner, std::optional<int> rank) {
  if (!list || list->resourceItems.empty()) return Close();
  resourceList = list;
  userRank = rank;
  // The first item alone decides the look. A physical item further down still opens the support
  // page when it is collected.
  isPhysical = leaderBoardWinner || list->resourceItems.front().IsPhysical();
  itemCount = static_cast<int>(list->resourceItems.size());
  index = 0;
  // Both stay hidden until the animation reaches its "Title" and "Confetti" moments.
  holder->setVisible(false);
  quvestoCoinRewradParticle->setVisible(false);
  ShowItem();
}

void RewardDialog::OnShow() {
  // These depend on isPhysical, which Fill sets.
  regularRewradParticle->setVisible(!isPhysical);
  regularRewradGlow->setVisible(!isPhysical);
  quvestoCoinGLowParticle->setVisible(isPhysical);
  SoundManager::PlaySingleClip("reward");
  animator->SetBool("show", true);
}

void RewardDialog::OnClose() { animator->SetBool("show", false); }

Task RewardDialog::ShowItem() {
  // Off until the delay is over, so a quick second tap cannot skip the new item.
  collectButton->interactable = false;
  // Showing it anew replays its pop.
  resourceItem->setVisible(false);
  resourceItem->Initialize(resourceList->resourceItems.at(index), true);
  resourceItem->setVisible(true);
  co_await Wait(collectDelay);
  EnableCollectButton();
}

void RewardDialog::OnRewardDialogShow() {
  leaderBoardTitle->text = TitleFor(userRank);
  holder->setVisible(isPhysical);
}

void RewardDialog::CollectClicked() {
  // Shown with nothing to collect, as when a queued one comes up after its list turned out empty.
  if (!resourceList || index >= static_cast<int>(resourceList->resourceItems.size())) return Close();
  const ResourceListItem& item = resourceList->resourceItems.at(index);
  // Blocks further clicks on this item; ShowItem turns the button on again for the next one.
  collectButton->interactable = false;
  if (item.GetResourceType() == ResourceType::quvestoCoin) PlatformWrapper::HandleQuvestoRewardRecieved();
  if (item.IsPhysical()) {
    // The player claims it from the support staff.
    Shared<UserHandler>().AccessTokenReceive.Resubscribe(this, &RewardDialog::SupportPageOpened);
    Shared<UserHandler>().OpenSupportPage();
  }

  // With three items, the click at index 2 closes the dialog and index stays at 2.
  if (index + 1 == itemCount) return Close();
  index = index + 1;
  ShowItem();
}

void RewardDialog::SupportPageOpened() {
  // One answer is enough, and the handler is shared, so the dialog stops listening first.
  Shared<UserHandler>().AccessTokenReceive.Unsubscribe(this);
  holder->setVisible(false);
  // Collecting the last item closes the dialog without waiting for the token, so it may be gone
  // already.
  if (shown) Close();
}
