/*
 * Wires up the menu's buttons, back key and purchase events, then goes through what waits for the
 * player: chests, unknown cards, pending rewards, an unfinished purchase, a played tournament's
 * leaderboard, level-ups and the rating request. Each step checks its own condition and hands its
 * dialogs to shared code, mostly the dialog queue. The level-up step also runs for each LevelUp
 * event while the menu lives, and ends by considering the rating dialog.
 */
#include "home/MainMenuManager.h"

#include "app/analytics/AnalyticManager.h"
#include "app/collections/CollectionManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/games/MenuData.h"
#include "app/levels/LevelManager.h"
#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "app/sound/SoundManager.h"
#include "app/startup/GameManager.h"
#include "home/settings/RateDialog.h"
#include "home/settings/SettingDialog.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "progression/cards/CardRewardDialog.h"
#include "progression/chests/ChestDialog.h"
#include "progression/levelup/LevelUpDialog.h"
#include "progression/pending/PendingRewardsDialog.h"
#include "shop/purchases/IAPManager.h"
#include "tournament/banners/TournamentPageManager.h"

namespace {

constexpr auto rateLastLevelKey = "rateLastLevel";

}  // namespace

void MainMenuManager::OnStarted() {
  settingsButton->Clicked.Subscribe(this, &MainMenuManager::ShowSetting);
  profileButton->Clicked.Subscribe(this, &MainMenuManager::ShowProfile);
  Input::BackReleased.Subscribe(this, &MainMenuManager::AskToLeave);
  SoundManager::SetMusic("MenuMusic", false);

  // Subscribed before unfinishedPurchase.Begin() below, so purchase events raised from then on
  // already reach the wait popup.
  auto& purchases = Shared<IAPManager>();
  purchases.PurchaseStarted.Subscribe(this, &MainMenuManager::StartPurchase);
  purchases.PurchaseSuccess.Subscribe(this, &MainMenuManager::FinishPurchase);
  purchases.PurchaseFailed.Subscribe(this, &MainMenuManager::FinishPurchase);

  // The dialogs open one after another in this order.
  QueueChests();
  QueueUnknownCards();
  QueuePendingRewards();
  unfinishedPurchase.Begin();
  if (const auto played = MenuData::GetTournament()) TournamentPageManager::ShowLeaderboard(played);
  Shared<User>().LevelUp.Subscribe(this, &MainMenuManager::UserLevelUp);
  // The subscription covers levels gained from now on; this direct call covers those reached
  // before the menu started.
  UserLevelUp(Shared<User>().profile->level);

  // Has to come last: only after the steps above does IsShowing() tell whether one of them has put
  // up a dialog.
  if (!DialogManager::Instance().IsShowing()) resourceChangeAnimator->AnimateResources();
}

void MainMenuManager::QueueChests() {
  int queued = 0;
  for (const auto chest : {ResourceType::tutorialChest, ResourceType::bronzeChest, ResourceType::silverChest,
                           ResourceType::goldenChest}) {
    // The limit is shared by all four types. With 4 tutorial and 9 bronze chests, 4 and 6 are
    // queued, and silver and golden get none this time. Nothing is taken from the player's count
    // here.
    for (int left = Shared<User>().Item(chest); left > 0 && queued < chestsAtOnce; --left, ++queued)
      ChestDialog::Show(chest, DialogShowOption::Queue);
  }
}

void MainMenuManager::QueueUnknownCards() {
  std::vector<int> ids;
  for (const auto type : {CollectionType::dice, CollectionType::cup}) {
    const CollectionPtr collection = CollectionManager::GetCollectionByType(type);
    if (collection && Shared<User>().Item(collection->unknownCardResourceId) > 0)
      ids.push_back(collection->id);
  }
  if (ids.empty()) return;
  // The ids are captured by value, because the local vector is gone once this function returns.
  DialogManager::Instance().ShowDialog<CardRewardDialog>(
      DialogShowOption::Queue, [ids](CardRewardDialog* dialog) { dialog->Initialize(ids); });
}

void MainMenuManager::QueuePendingRewards() {
  if (!PendingRewardsManager::HasPendingRewards()) return;
  // The list is read inside the callback, so the dialog gets the rewards as they stand when it is
  // set up, not when it was queued.
  DialogManager::Instance().ShowDialog<PendingRewardsDialog>(
      DialogShowOption::Queue,
      [](PendingRewardsDialog* dialog) { dialog->Initialize(PendingRewardsManager::PendingRewards()); });
}

void MainMenuManager::StartPurchase() { waitPopup->Show("در حال خرید"); }

void MainMenuManager::FinishPurchase() {
  waitPopup->Hide();
  Log::Info("FinishPurchase");
}

void MainMenuManager::UserLevelUp(const LevelPtr& current) {
  // The server's record may lie anywhere: only levels of the table count, a few at a time.
  const int levels = static_cast<int>(LevelManager::Levels().size());
  // Without a record the current level counts as collected, so nothing is queued. With record 3
  // and current level 5, dialogs 4 and 5 follow; a record of -2 is treated as 0.
  const int collected =
      std::clamp(Shared<User>().userSettings.GetInt("Level", "collected", current->id), 0, levels);
  int queued = 0;
  for (int id = collected + 1; id <= std::min(current->id, levels) && queued < levelUpsAtOnce; ++id) {
    // Skipped levels don't use up the limit. With record 0 and level 25, the first pass queues 1
    // to 10, and a later one with the same record goes on with 11 to 20.
    if (collectedLevels.contains(id)) continue;
    collectedLevels.insert(id);
    LevelUpDialog::Show(LevelManager::GetLevel(id), DialogShowOption::Queue);
    ++queued;
  }
  CheckRating();
}

void MainMenuManager::CheckRating() {
  const auto& settings = Shared<Settings>();
  SFSObject& local = LocalData::Map();
  // RateDialog writes RateKey once five stars are submitted, which ends the asking for good.
  if (local.ContainsKey(RateDialog::RateKey) || !settings.Has("RateDialog", "firstShowLevel") ||
      !settings.Has("RateDialog", "repeatLevelGap")) {
    return;
  }
  const int level = Shared<User>().profile->level->id;
  // With a first level of 5, a gap of 3 and the last request at level 5, level 7 is too early (7 -
  // 5 < 3) and level 8 asks again.
  if (level < settings.GetInt("RateDialog", "firstShowLevel") ||
      level - local.GetInt(rateLastLevelKey) < settings.GetInt("RateDialog", "repeatLevelGap")) {
    return;
  }
  // Recorded when the dialog is queued, not when it is answered, so a player who dismisses it also
  // gets the full gap.
  local.PutInt(rateLastLevelKey, level);
  LocalData::Save();
  DialogManager::Instance().ShowDialog<RateDialog>(DialogShowOption::Queue);
}

void MainMenuManager::ShowSetting() {
  SoundManager::PlaySingleClip("Click");
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "Setting"});
  DialogManager::Instance().ShowDialog<SettingDialog>(DialogShowOption::OnTop);
}

void MainMenuManager::ShowProfile() {
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "Profile"});
  DialogManager::Instance().ShowDialog("ChangeProfileDialog", DialogShowOption::OnTop);
}

void MainMenuManager::AskToLeave() {
  if (DialogManager::Instance().IsShowing()) return;
  MessageDialog::Show("مطمئنی که میخوای از بازی خارج شی؟", "خروج",
                      {{"بله", CLR::Red, &GameManager::QuitApplication}, {"خیر", CLR::Green}});
}
