/*
 * Runs the page for one collection: it builds a cover per set, filters them for spending wild
 * cards and plays back progress recorded earlier. Initialize comes first, since the rest reads the
 * collection it looks up. allCoverList keeps what was built, while coverList is the part that
 * counts, rebuilt by CheckUnlockCovers. In a playback the player's totals are already final, so
 * bars climb from the recorded values, and resource changes leave the currency bar alone until it
 * is over.
 */
#include "progression/collections/CollectionPanel.h"

#include "app/analytics/AnalyticManager.h"
#include "app/collections/CollectionManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"
#include "app/resources/ResourceManager.h"
#include "app/rewards/RewardDialog.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"
#include "platform/ui/DisplayText.h"
#include "progression/collections/CardProgress.h"
#include "progression/collections/CollectionHandler.h"
#include "progression/collections/WildCardConvertDialog.h"

void CollectionPanel::Initialize(CollectionType type) {
  collectionType = type;
  collection = CollectionManager::GetCollectionByType(type);
  hasCollection = collection != nullptr;
  setCompleteObject->setVisible(false);
  // Without a collection there are no covers and no subscriptions, so the handlers below can read
  // it unchecked.
  if (!collection) return;

  User& user = Shared<User>();
  const ResourceType wildCardResource = collection->WildCardResource()->resourceType.value();
  wildCardResourceItem->Initialize(wildCardResource, user);
  wildCardIcon->source = ResourcePicture(wildCardResource);
  duplicateCardIcon->source = ResourcePicture(collection->CurrencyResource()->resourceType.value());
  resourceItem->Initialize(collection->RewardList());
  ShowCurrency(Currency());
  MakeCovers();
  CheckUnlockCovers();

  wildCardButton->Clicked.Subscribe(this, &CollectionPanel::ConvertMode);
  user.ResourceChanged.Subscribe(this, &CollectionPanel::OnResourceChanged);
  Shared<CollectionHandler>().OnCurrencyConsumed.Subscribe(this, &CollectionPanel::OnCurrencyConsumed);
}

void CollectionPanel::MakeCovers() {
  for (const CollectionSetPtr& set :
       CollectionManager::GetUserCollectionList(Shared<User>(), collectionType)) {
    auto* cover = Instantiate<CollectionCoverItem>(coverItemTemplate, contentScroll->content);
    cover->setObjectName(QString("cover%1").arg(set->id));
    // Has to precede Initialize, whose CheckUnlock shows a special set again if it is complete.
    cover->setVisible(!set->IsSpecial());
    cover->Initialize(set);
    cover->Clicked.Subscribe(this,
                             [set](CollectionCoverItem*) { Shared<UserHandler>().EquipCollection(*set); });
    cover->ConvertClicked.Subscribe(this, &CollectionPanel::OfferWildCards);
    cover->ProgressUpdated.Subscribe(this, [this] {
      ShowHeaderStates();
      setCompleteObject->setVisible(CompletedAllSets());
    });
    allCoverList.emplace_back(cover);
  }
}

void CollectionPanel::OnDisableCollectionPanel() {
  coverList.clear();
  // The list is emptied before the covers go, so nothing that runs meanwhile finds them in it.
  for (const auto& cover : std::exchange(allCoverList, {})) {
    if (cover) Destroy(cover);
  }
}

void CollectionPanel::CheckUnlockCovers() {
  coverList.clear();
  for (const auto& cover : allCoverList) {
    // CheckUnlock stands first because it also refreshes the cover, which ordinary sets need too.
    // With 6 ordinary sets and 2 special ones, one of them complete, the list holds 7.
    if (cover->CheckUnlock() || !cover->special) coverList.push_back(cover);
  }
  ShowHeaderStates();
}

bool CollectionPanel::CompletedAllSets() const {
  return std::ranges::all_of(coverList, &CollectionCoverItem::IsOwned);
}

void CollectionPanel::ShowHeaderStates() {
  const auto completeSets = std::ranges::count_if(coverList, &CollectionCoverItem::IsOwned);
  cardCountProgressText->text =
      DisplayText::Count(static_cast<int>(completeSets), static_cast<int>(coverList.size()));
  wildCardIcon->setVisible(!CompletedAllSets());
  resourceItem->setVisible(CompletedAllSets());
}

void CollectionPanel::ConvertMode() {
  if (modeConverted) return BacktoNormal();
  modeConverted = true;
  for (const auto& cover : coverList) {
    // Leaves only covers that can take a wild card, that is, incomplete ones whose level the
    // player has reached.
    cover->setVisible(cover->CanUseWildCard());
    cover->SetConvertEnable(true);
  }
  setCompleteObject->setVisible(std::ranges::none_of(coverList, &CollectionCoverItem::CanUseWildCard));
  contentScroll->SetVerticalPosition(1);
  ModeChanged.Raise(this, true);
}

void CollectionPanel::BacktoNormal() {
  modeConverted = false;
  setCompleteObject->setVisible(false);
  for (const auto& cover : coverList) {
    // Reveals no hidden special set, as coverList takes those in only once complete.
    cover->setVisible(true);
    cover->SetConvertEnable(false);
  }
  ModeChanged.Raise(this, false);
}

void CollectionPanel::OfferWildCards(CollectionCoverItem* cover) {
  if (WildCards() > 0) return WildCardConvertDialog::Show(cover);
  MessageDialog::ShowSimpleMessage("کارت ویژه ندارید.", std::nullopt, {.text = "باشه", .color = CLR::Blue});
}

void CollectionPanel::OnResourceChanged(ResourceType, const std::optional<UserResource>& before,
                                        const UserResource& now) {
  // A resource the player did not have before counts from 0. Spending gives a negative gain, which
  // is not reported.
  const int gain = now.value - (before ? before->value : 0);
  if (now.resourceId == collection->wildCardResourceId && gain > 0)
    AnalyticManager::ResourceEvent(ResourceListItem::New(now.resourceId, gain), "Collection", "ProgressBar");
  // During a playback TopProgress moves the bar, and showing the new total here would make it
  // jump.
  if (now.resourceId == collection->currencyResourceId && !IsPlaying()) ShowCurrency(now.value);
}

// While a playback runs, the reward is only stored, and CashIn shows it after the bars. If CashIn
// has given up waiting, a late reply is shown from here.
void CollectionPanel::OnCurrencyConsumed(int collectionId, int resourceListId, int amount) {
  if (collectionId != collection->id || amount <= 0) return;
  receivedRewards = ResourceList::MergeResourceLists(
      std::vector<ResourceListPtr>(amount, ResourceManager::GetResourceList(resourceListId)));
  // A playback that gave up on it has left its record, which the reward now settles.
  if (!rewardMissing || IsPlaying()) return;
  rewardMissing = false;
  RewardDialog::Show(receivedRewards);
  PendingCardProgress::Remove(collectionType);
  LocalData::Save();
}

void CollectionPanel::TranstionPendings() {
  // A running playback raises ProgressEnded itself. The exit below raises it at once, as nothing
  // will be played.
  if (IsPlaying()) return;
  const auto progress = PendingCardProgress::Find(collectionType);
  if (isScrolling || !collection || !progress) return ProgressEnded.Raise();
  playback = PlayBack(*progress);
}

// The progress is taken by value, because this routine goes on after the caller's copy is gone.
Task CollectionPanel::PlayBack(PendingCardProgress progress) {
  rewardMissing = false;
  for (const auto& cards : progress.newCards) {
    const auto cover = std::ranges::find(coverList, cards.collectionSetId,
                                         [](const auto& item) { return item->collectionSet->id; });
    // Passes over sets outside coverList, such as a special one still incomplete.
    if (cover == coverList.end()) continue;
    (*cover)->Transtion(cards.count, 1);
    // Transtion is not awaited, so the bars fill side by side and the view ends on the last of
    // these covers.
    SnapTo(*cover);
  }

  // Units per second for a climb of about two seconds: from 40 to 100 gives 30.
  const int speed = (Currency() - progress.currencyBefore) / 2;
  // The check for a positive maximum also protects CashIn, whose loop would never end with a bar
  // of 0.
  if (collection->maxCurrency > 0 && Currency() >= collection->maxCurrency) {
    co_await CashIn(progress.currencyBefore, speed);
  } else {
    co_await TopProgress(progress.currencyBefore, Currency(), speed);
  }

  // Without the reward the record stays, so that the next visit asks again.
  if (!rewardMissing) PendingCardProgress::Remove(collectionType);
  // Cleared before the event, so that listeners such as the page's UpdateBlock find the playback
  // over.
  playback = {};
  ProgressEnded.Raise();
  LocalData::Save();
}

Task CollectionPanel::CashIn(int from, int speed) {
  const int fullBar = collection->maxCurrency;
  const bool paysReward = CompletedAllSets();
  // The reply changes the player's amounts while the bars still fill, so the animation works on
  // copies taken before the request.
  int wildCards = WildCards();
  int remaining = Currency();

  bool answered = false;
  // The listener refers to locals of this routine, so its subscription belongs to an owner that
  // ends with them. Declared after them, the owner is destroyed first.
  Owner listening;
  auto& handler = Shared<CollectionHandler>();
  handler.ConsumeCurrencyAnswered.Subscribe(&listening, [&] {
    answered = true;
    // The reply has paid for every bar at once, but the counter rises bar by bar.
    wildCardResourceItem->OverrideValue(wildCards);
  });
  // Keeps a reward from an earlier playback from being shown again at the end.
  receivedRewards = nullptr;
  handler.ConsumeCurrency(collection->id);

  for (; remaining >= fullBar; remaining -= fullBar) {
    // Only the first bar starts at the recorded value. From 40, with 250 held and bars of 100, it
    // fills 40 to 100, then 0 to 100, and the rest below stops at 50.
    co_await TopProgress(std::exchange(from, 0), fullBar, speed);
    animator->SetTrigger("Punch");
    SoundManager::PlaySingleClip("coin");
    if (!paysReward) wildCardResourceItem->OverrideValue(++wildCards);
  }
  co_await TopProgress(0, remaining, speed);

  if (paysReward) {
    double waited = 0;
    // The reward's contents come with the reply, so this waits for it, but no longer than
    // rewardWaitLimit. Wild cards were already counted up above and need no wait.
    co_await WaitUntil([&] { return answered || (waited += Clock::FrameTime()) >= rewardWaitLimit; });
    rewardMissing = !answered;
  }
  if (!answered) co_return;
  // Once the reply is in, the player's real amounts replace what the animation counted.
  ShowCurrency(Currency());
  wildCardResourceItem->OverrideValue(WildCards());
  if (receivedRewards) RewardDialog::Show(receivedRewards);
}

Task CollectionPanel::TopProgress(int from, int to, int speed) {
  // At least 1 unit per second keeps the loop moving when the speed is 0 or negative, as for a
  // climb of one unit, where the halving gives 0.
  for (double value = from; value < to; value += Clock::FrameTime() * std::max(speed, 1)) {
    ShowCurrency(value);
    co_await NextFrame();
  }
  // Lands exactly on the target after the last uneven step, and shows it even when the loop has
  // nothing to climb.
  ShowCurrency(to);
}

void CollectionPanel::ShowCurrency(double value) {
  duplicateProgress->SetValue(CardProgress::Fraction(value, collection->maxCurrency, 0));
  duplicateProgressText->text = DisplayText::Count(static_cast<int>(value), collection->maxCurrency);
}

int CollectionPanel::Currency() const { return Shared<User>().Item(collection->currencyResourceId); }

int CollectionPanel::WildCards() const { return Shared<User>().Item(collection->wildCardResourceId); }

Task CollectionPanel::CompleteScroll(double duration, double delay) {
  // Set before the delay, so TranstionPendings holds off during the wait as well and its record is
  // kept.
  isScrolling = true;
  co_await WaitUnscaled(delay);
  const auto scroll = [this](double position) { contentScroll->SetVerticalPosition(position); };
  co_await Tweens::Value(this, 1, 0, duration, scroll).Ease(QEasingCurve::InOutCubic);
  isScrolling = false;
}

void CollectionPanel::SnapTo(const QQuickItem* target) {
  // The positions read below must reflect covers that have just been shown or hidden.
  UpdateLayouts();
  // Scrolls the least that shows the target whole, with a gap around it.
  const double top = target->y() - rowGap;
  const double bottom = target->y() + target->height() + rowGap - contentScroll->height();
  // In a view 600 high with a gap of 20, a row from 900 to 1100 allows offsets from 520 to 880: 0
  // becomes 520, and 700 stays. The inner min keeps the bounds in order when the row and its gaps
  // are taller than the view.
  double offset = std::clamp(contentScroll->Offset().y(), std::min(bottom, top), top);
  // A row cut at the top would hide its name under the header, so the edge moves on to the next gap.
  for (const auto& cover : coverList) {
    // An offset of 520 that cuts a row from 400 to 600 moves to 600, but never past the target's
    // own top.
    if (cover->isVisible() && offset > cover->y() && offset < cover->y() + cover->height())
      offset = std::min(cover->y() + cover->height(), top);
  }
  contentScroll->SetOffset({0, std::clamp(offset, 0.0, contentScroll->Range().y())});
}
