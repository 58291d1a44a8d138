/*
 * Takes a chest from its landing to its rewards, each step started by an event. ChestSpawned
 * begins the wait for a tap, the tap sends the request, and the reply stores the rewards and
 * starts the opening animation. ChestOpened then brings the rewards out, and the continue button
 * closes the dialog or hands its packs to CardRewardDialog.
 */
#include "progression/chests/ChestDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/collections/CollectionManager.h"
#include "app/resources/ResourceManager.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Wait.h"
#include "progression/cards/CardRewardDialog.h"
#include "progression/chests/ChestHandler.h"

namespace {

constexpr int landingMilliseconds = 500;
constexpr double rewardsDelay = 0.3;

}  // namespace

void ChestDialog::Show(ResourceType chest, DialogShowOption option) {
  DialogManager::Instance().ShowDialog<ChestDialog>(
      option, [chest](ChestDialog* dialog) { dialog->Initialize(chest); });
}

void ChestDialog::Initialize(ResourceType chest) {
  ChestObjectMap& art = GetChestObject(chest);
  art.setVisible(true);
  chestDialogAnimation->SetChest(art.animator);
  SoundManager::PlaySingleClip("GetChest", 1, landingMilliseconds);
  chestType = chest;
}

// Matches by name, so an entry's resourceType must be spelled just as NameOf gives it; a chest
// without an entry throws.
ChestObjectMap& ChestDialog::GetChestObject(ResourceType chest) const {
  for (ChestObjectMap* entry : chestObjectMaps) {
    if (entry->resourceType == NameOf(chest)) return *entry;
  }
  throw Failure("no art for " + NameOf(chest));
}

void ChestDialog::OnStarted() {
  chestDialogAnimation->ChestSpawned.Subscribe(this, &ChestDialog::WaitToOpenChestRoutine);
  chestDialogAnimation->ChestOpened.Subscribe(this, &ChestDialog::ShowRewardsSoon);
  chestDialogAnimation->continueButton->Clicked.Subscribe(this, &ChestDialog::CheckForCollection);
}

Routine ChestDialog::WaitToOpenChestRoutine() {
  co_await WaitForTap(*this);
  OpenChest();
}

void ChestDialog::OpenChest() {
  // Tests and sets the flag in one step, so a second call before the reply sends no second
  // request.
  if (std::exchange(isOpenChestClicked, true)) return;
  SoundManager::PlaySingleClip("OpenChest");
  // Not sooner, or a late reply to an earlier dialog would open this chest.
  auto& chestHandler = Shared<ChestHandler>();
  chestHandler.OnOpenChestByTypeReceived.SubscribeOnce(this, &ChestDialog::OnOpenChestReceived);
  chestHandler.OpenRefused.SubscribeOnce(this, &ChestDialog::OnOpenRefused);
  chestHandler.OpenSingleByType(Statics::Id(chestType));
}

void ChestDialog::OnOpenChestReceived(int, const ResourceListPtr& rewards) {
  isOpenChestClicked = false;
  AnalyticManager::ResourceEvent(rewards, "Chests", NameOf(chestType));
  resourceLists = rewards;
  chestDialogAnimation->OpenChest();
}

// No rewards are stored on this path, so ShowRewards has nothing to spawn when the continue button
// is clicked.
void ChestDialog::OnOpenRefused() {
  refused = true;
  chestDialogAnimation->ShowContinueButton(false);
}

Routine ChestDialog::ShowRewardsSoon() {
  co_await Wait(rewardsDelay);
  ShowRewards();
}

void ChestDialog::ShowRewards() {
  // Both the delay after ChestOpened and the continue button lead here. The first to come takes
  // the rewards and leaves null, so they are spawned once.
  if (const auto rewards = std::exchange(resourceLists, nullptr))
    chestDialogRewardsAnimator->SpawnResourcesFromChest(rewards->resourceItems);
}

void ChestDialog::CheckForCollection() {
  // A quick player can get here before the rewards have come out.
  ShowRewards();
  // Brings running tweens to their ends before the packs change parent below.
  chestDialogRewardsAnimator->CompleteTweens();

  QList<Ref<ResourceItem>> packs;
  // Sets the order in which the packs are turned over: dice first, then cup, with at most one pack
  // of each.
  for (const auto type : {CollectionType::dice, CollectionType::cup}) {
    const CollectionPtr collection = CollectionManager::GetCollectionByType(type);
    if (!collection) continue;
    for (ResourceItem* item : chestDialogRewardsAnimator->itemList) {
      if (item->resourceData->resourceId != collection->unknownCardResourceId) continue;
      // It stays on screen while one dialog gives way to the other.
      ReparentInPlace(item, DialogManager::Instance().dialogPanel);
      item->setZ(z() + 2);
      packs.append(item);
      break;
    }
  }
  if (packs.isEmpty()) return Close();
  DialogManager::Instance().ShowDialog<CardRewardDialog>(
      DialogShowOption::ReplaceCurrent,
      [packs, chest = chestType](CardRewardDialog* dialog) { dialog->Initialize(packs, chest); });
}
