/*
 * Shows rewards and player cards on the running menu and checks what appears, when taps count and
 * what follows from them. The constructor brings the app to the menu and prepares four kinds of
 * reward, which the tests put into a RewardDialog or a single ResourceItem. The dialog hands out
 * one item per tap and closes after the last. Covers and access tokens arrive later than the
 * request, so some tests check what happens when the dialog or item has moved on by then.
 */
#include "Journey.h"
#include "app/collections/CollectionManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/player/AvatarList.h"
#include "app/player/User.h"
#include "app/player/UserCard.h"
#include "app/rewards/RewardDialog.h"
#include "app/webplatform/PlatformWrapper.h"
#include "platform/runtime/Templates.h"
#include "standin/extensions/UserExtension.h"

using testing::ElementsAre;

class RewardJourney : public Journey {
 protected:
  RewardJourney() {
    // The card gets its own cover only after the collection page has asked for all that it knows.
    standIn.catalogue.EditRow("collection_sets", 13, SFSObject().PutUtfString("asset_id", "default"));
    StartAtMenu();
    std::const_pointer_cast<CollectionSet>(CollectionManager::GetCollectionSet(13))->assetId = "pomegranate";
    gems = ResourceListItem::New(ResourceType::gem, 250);
    coins = ResourceListItem::New(ResourceType::quvestoCoin, 30);
    // The item is made from the resource id in the catalogue row, which is a different key from
    // the set's own id 13.
    card = ResourceListItem::New(standIn.catalogue.Row("collection_sets", 13).GetInt("resource_id"), 1);
    samovar = ResourceListItem::New(standIn.catalogue.ResourceId("prize_samovar"), 1);
    // Dialogs opened by the start would otherwise stand in front of the rewards under test.
    DialogManager::Instance().CloseAllDialogs();
  }

  ResourceListItem gems, coins, card, samovar;
};

TEST_F(RewardJourney, CollectsOneItemWithEachTap) {
  int coinNotices = 0;
  PlatformWrapper::OnQuvestoRewardRecieved.Subscribe(this, [&] { ++coinNotices; });
  RewardDialog* dialog = RewardDialog::Show(ResourceList::New({gems, coins, card}));

  Expect("RewardDialog/amount", "250");
  Run(0.3);
  // The button takes no taps at first, so a quick tap cannot collect an item before it has been
  // seen.
  EXPECT_FALSE(dialog->collectButton->interactable);
  Run(0.8);
  Shot("reward");
  EXPECT_TRUE(sounds.contains("reward"));
  EXPECT_FALSE(Shows("rankTitle"));
  Tap("RewardDialog/collect");

  Expect("RewardDialog/amount", "30");
  // The notice belongs to the collecting of the coins: showing them raises none, and the tap
  // raises exactly one.
  EXPECT_EQ(coinNotices, 0);
  Tap("RewardDialog/collect");
  EXPECT_EQ(coinNotices, 1);

  Expect("RewardDialog/amount", "انار");
  WaitUntil("the card's cover", [&] { return !dialog->resourceItem->image->source->isEmpty(); });
  Tap("RewardDialog/collect");
  Gone("RewardDialog");
}

TEST_F(RewardJourney, APhysicalPrizeOpensSupportEvenAfterTheDialogHasGone) {
  // The support address ends in the access token, so it cannot be opened before this reply. With 3
  // seconds of delay the dialog is gone by then, and the page must open without it.
  standIn.server.Delay("User", "GetAccessToken", 3);
  RewardDialog::Show(ResourceList::New({samovar}));
  Expect("rankTitle", "پنجره جوایز");
  Tap("RewardDialog/collect");
  Gone("RewardDialog");
  EXPECT_TRUE(openedUrls.isEmpty());

  WaitUntil("the support page", [this] { return !openedUrls.isEmpty(); });
  const QString token = QUrl::toPercentEncoding(standIn.Get<standin::UserExtension>().AccessToken(player));
  EXPECT_TRUE(openedUrls.front().endsWith(token));
}

TEST_F(RewardJourney, EachDialogKeepsItsOwnRank) {
  RewardDialog::Show(ResourceList::New({samovar}), true, DialogShowOption::OnTop, 2);
  // The second dialog is queued with rank 12 while the first shows rank 2. If they shared the
  // rank, the first title would already be wrong.
  RewardDialog::Show(ResourceList::New({gems}), true, DialogShowOption::Queue, 12);
  Expect("rankTitle", "نفر دوم پنجره جوایز");
  Run(1);
  Shot("reward-rank");
  Tap("RewardDialog/collect");
  Expect("rankTitle", "نفر  12ام پنجره جوایز");
}

TEST_F(RewardJourney, AnEmptyListClosesAtOnce) {
  bool closed = false;
  RewardDialog::Show(ResourceList::New(std::vector<ResourceListItem>()))->Closed.Subscribe(this, [&] {
    closed = true;
  });
  WaitUntil(
      "the close", [&] { return closed; }, 2);
}

TEST_F(RewardJourney, ADialogShownWithNothingToCollectClosesOnATap) {
  bool closed = false;
  DialogManager::Instance()
      .ShowDialog<RewardDialog>(DialogShowOption::OnTop, [](RewardDialog*) {})
      ->Closed.Subscribe(this, [&] { closed = true; });
  TapAt(Screen::ShownRect(Wait("RewardDialog/collect")).center());
  WaitUntil(
      "the close", [&] { return closed; }, 2);
}

TEST_F(RewardJourney, ALateCoverDoesNotReplaceTheNextItem) {
  auto* widget = Instantiate<ResourceItem>(&Stage::Current().Canvas());
  widget->Initialize(card);
  // The cover must still be on its way here, or the test would prove nothing about a late arrival.
  ASSERT_TRUE(widget->image->source->isEmpty());
  widget->Initialize(gems);
  WaitUntil("the cover", [] { return RemoteAssetManager::GetAsset("dice_cover_pomegranate") != nullptr; });
  // Gives the late cover a chance to overwrite the picture before the check that the gems are
  // still shown.
  Run(0.1);
  EXPECT_EQ(*widget->image->source, ResourcePicture(ResourceType::gem));
}

TEST_F(RewardJourney, ThePickerAndTheCardsShowThePlayer) {
  QQuickItem* canvas = &Stage::Current().Canvas();
  const ProfilePtr profile = Shared<User>().profile;
  auto* own = Instantiate<Avatar>(canvas, {{"myProfile", true}, {"z", 9}});
  auto* picker = Instantiate<AvatarList>(canvas, {{"objectName", "picker"}, {"y", 200}, {"z", 9}});
  auto* userCard = Instantiate<UserCard>(canvas, {{"x", 300}, {"y", 1000}, {"z", 9}});
  profile->SetAvatar(5);
  std::vector<int> chosen;
  picker->Select.Subscribe(this, [&](int id) { chosen.push_back(id); });
  picker->InitializeAvatars(profile);
  userCard->Init(LeaderboardUser{profile, 4250, 1});

  const auto choices = picker->container->childItems();
  // The choices are indexed by avatar id. Avatar 5 is already the player's and the second tap on 2
  // changes nothing, so three taps give one event.
  for (const int id : {5, 2, 2}) FindComponent<Toggle>(choices.at(id))->Click();
  EXPECT_THAT(chosen, ElementsAre(2));

  Run(0.1);
  // An id without a picture falls back to avatar 0, and the widget follows the profile without
  // being set up again.
  profile->SetAvatar(999);
  EXPECT_EQ(*own->image->source, LiveopsAssetManager::Instance()->AvatarSprite(0));

  EXPECT_FALSE(Shows("userCard/winner"));
  userCard->ShowWinner();
  userCard->ShowHighScore();
  Run(0.2);
  EXPECT_EQ(*userCard->winnerScale, 1);
  EXPECT_FALSE(Shows("userCard/gaveUp"));
  Shot("player-cards");
}
