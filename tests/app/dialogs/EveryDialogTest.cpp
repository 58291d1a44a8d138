#include <QQuickWindow>

#include "AppFixture.h"
#include "app/collections/CollectionManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/levels/LevelManager.h"
#include "app/phone/EnterPhoneDialog.h"
#include "app/phone/PhoneAccountDialog.h"
#include "app/phone/TypeVerificationCodeDialog.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "app/rewards/RewardDialog.h"
#include "dice/help/GameRulesDialog.h"
#include "dice/help/PowerupInfoDialog.h"
#include "dice/powerups/UntumbikDialogView.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/Statics.h"
#include "home/counters/MenuPowerupInfoDialog.h"
#include "normalgame/dialogs/GameOptionsDialogWithCheckpoints.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Space.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "progression/cards/CardRewardDialog.h"
#include "progression/chests/ChestDialog.h"
#include "progression/levelup/LevelUpDialog.h"
#include "progression/pending/PendingReward.h"
#include "progression/pending/PendingRewardsDialog.h"
#include "realtime/model/RealtimeGame.h"
#include "realtime/pages/RealtimeStartPage.h"
#include "shop/offers/OfferDialog.h"
#include "shop/offers/OfferGroupDialog.h"
#include "shop/piggy/PiggyDialogController.h"
#include "social/chat/RealtimeChatDialog.h"
#include "social/profile/ChangeProfileDialog.h"
#include "social/profile/ProfileDialogController.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"
#include "tournament/ingame/GameOptionsDialog.h"
#include "tournament/leaderboard/LeaderboardInfoDialog.h"
#include "tournament/model/TournamentManager.h"

namespace {

using Opener = std::function<void()>;

// The caller has to name T, because it can't be deduced from a lambda passed as a std::function; a
// fill written with auto* then gets its type from T. The opener keeps its own copy of fill, so it
// can run long after this call has returned.
template <class T>
Opener Filled(std::function<void(T*)> fill) {
  return [fill] { DialogManager::Instance().ShowDialog<T>(DialogShowOption::OnTop, fill); };
}

// Keeps the pointer and not the characters, so pass a string literal or something else that
// outlives the opener. Nothing fills the dialog here; one that needs data before it shows goes
// through Filled or its own Show.
Opener AsTemplated(const char* type) {
  return [type] { DialogManager::Instance().ShowDialog(type, DialogShowOption::OnTop); };
}

// An item's opacity() tells only its own share, while Qt Quick multiplies it down the tree, so the
// parents are walked up to the root. An item at 0.5 inside a parent at 0.01 comes to 0.005 and
// counts as unseen. isVisible() needs no such walk, as it already takes the parents into account.
bool Seen(const QQuickItem* item) {
  double opacity = 1;
  for (const QQuickItem* above = item; above; above = above->parentItem()) opacity *= above->opacity();
  return item->isVisible() && opacity > 0.01 && item->width() > 0 && item->height() > 0;
}

// The walk starts at the parent, so a scroll view does not count as lying inside itself. FaultsOf
// uses this to let controls lie beyond the screen when scrolling can bring them in.
bool Scrolls(const QQuickItem* item) {
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (qobject_cast<const ScrollView*>(above)) return true;
  }
  return false;
}

// qobject_cast also accepts derived classes, so special kinds of button, slider or text field are
// covered too. A new kind of control that derives from none of the three must be added here, or
// FaultsOf will pass over it.
bool IsControl(const QQuickItem* item) {
  return qobject_cast<const Button*>(item) || qobject_cast<const Slider*>(item) ||
         qobject_cast<const TextField*>(item);
}

// What a player would find wrong with the dialog: a control out of reach, or a text cut short.
QStringList FaultsOf(QQuickItem* dialog) {
  QStringList faults;
  // The screen is widened by one unit on each side, so that rounding in the layout is no fault: a
  // control that sticks out by 0.5 passes, one that sticks out by 2 does not.
  const QRectF screen = Space::Bounds(&Stage::Current().Canvas()).adjusted(-1, -1, 1, 1);
  for (QQuickItem* item : Subtree(dialog)) {
    // Hidden items stay in the tree, so without this the parts a dialog keeps out of sight would
    // be reported too.
    if (!Seen(item)) continue;
    const QString name = Screen::Describe(item);
    // An off-screen control is reported once and is not tested for a cover as well. A control in a
    // scroll view skips this branch and goes on to the next, which leaves it alone when its shown
    // rectangle is empty.
    if (IsControl(item) && !Scrolls(item) && !screen.contains(Space::Bounds(item))) {
      faults << name + " lies off screen";
    } else if (IsControl(item) && !Screen::ShownRect(item).isEmpty()) {
      if (const QQuickItem* cover = Screen::Cover(item))
        faults << name + " lies under " + Screen::Describe(cover);
    }
    // This stands apart from the branches above because it concerns labels wherever they are,
    // inside scroll views too: scrolling moves a text but does not bring back what was cut from
    // it.
    if (auto* label = qobject_cast<Label*>(item); label && !label->text->isEmpty() && !label->TextFits())
      faults << name + " cuts \"" + label->text + "\" short";
  }
  return faults;
}

class EveryDialog : public AppFixture, public testing::WithParamInterface<QSize> {
 protected:
  // The order matters: player, gifts and local data are set before StartAtMenu, so the app comes
  // up with them in place.
  EveryDialog() {
    // The start page would find a rival and leave the menu.
    standIn.Get<standin::RealtimeGameExtension>().botWaitSeconds = 1000;
    player.SetLevel(3);
    // A set that wild cards can still fill, and wild cards for it.
    player.SetBalance("dice_card_pomegranate", 2);
    player.SetBalance("diceWildCard", 3);
    // One gift has a filled info object and the other an empty one, so that gifts with and without
    // details are both on hand. The first tuple fixes the element type, which is why the second
    // can be a bare brace list.
    for (const auto& [id, type, info] :
         {std::tuple(1, 3, R"({"rank": 2, "tournament_name": "جام بازار"})"), {2, 99, "{}"}}) {
      standIn.catalogue.AddRow("pending_gifts", SFSObject()
                                                    .PutInt("id", id)
                                                    .PutInt("type_id", type)
                                                    .PutInt("reward_id", 706)
                                                    .PutSFSObject("info", SFSObject::NewFromJsonData(info)));
    }
    LocalData::Map().PutNull(PiggyDialogController::PIGGY_TUTORIAL_KEY);
    StartAtMenu();
    // The menu may have opened dialogs of its own. They are closed, and given time to go, so that
    // the first case starts with none open.
    DialogManager::Instance().CloseAllDialogs();
    Run(1);
  }

  // Building the map also changes the player's holdings, so it must run after the app has started,
  // and once per test is enough. The map is sorted by name, so the dialogs open in that order and
  // not in the order written below. Lambdas that run later hold copies of the local values; user
  // is taken by reference because the shared object outlives this function.
  std::map<QString, Opener> Openers() {
    const NormalGamePtr normalGame = NormalGameManager::GetNormalGame(1);
    std::vector<int> collections;
    User& user = Shared<User>();
    for (const CollectionPtr& collection : CollectionManager::Collections()) {
      // Three collections at most; if there are fewer, all of them are taken. CardRewardDialog
      // gets these same ids, and the player now holds 2 of the unknown card of each.
      if (collections.size() == 3) break;
      collections.push_back(collection->id);
      user.ChangeResource({.userId = user.id, .resourceId = collection->unknownCardResourceId, .value = 2});
    }
    const auto reward = ResourceList::New({ResourceListItem::New(ResourceType::gem, 250),
                                           ResourceListItem::New(ResourceType::quvestoCoin, 30),
                                           ResourceListItem::New(ResourceType::resetRound, 2)});
    // As the server hands them out: an offer, and a group of offers.
    const std::vector<UserOffer> held = {{.id = 1, .offerId = 1, .created = NetworkTime::Now()},
                                         {.id = 2, .offerGroupId = 1, .created = NetworkTime::Now()}};
    return {
        {"ChangeProfileDialog", ChangeProfileDialog::Show},
        {"DeleteChatDialog", AsTemplated("DeleteChatDialog")},
        {"MessageDialog",
         [] {
           MessageDialog::Show(
               "برای ساخت حساب کاربری در بازی باید موافقت خود را با قوانین استفاده از این بازی "
               "اعلام کنید، وگرنه بازی بسته می‌شود.",
               "موافقت با قوانین", {{"خروج", CLR::Red}, {"قوانین", CLR::Blue}, {"موافقم", CLR::Green}});
         }},
        {"WildCardConvertDialog",
         [this] {
           // The collection page offers them in its wild-card mode.
           Tap("collectionsTab");
           Tap("wildCards");
           Tap("cover13/addWildCards");
         }},
        {"RealtimeStartPage",
         [] { RealtimeStartPage::Show(std::nullopt, RealtimeGameManager::GetRealtimeGameById(1)); }},
        {"RealtimeTextMessagesDialog", AsTemplated("RealtimeTextMessagesDialog")},
        {"SettingDialog", AsTemplated("SettingDialog")},
        {"RateDialog", AsTemplated("RateDialog")},
        {"MenuPowerupInfoDialog",
         [] {
           MenuPowerupInfoDialog::Show(
               ResourceType::resetRound, ResourceType::unlimitedResetRound,
               "امتیاز این دور را صفر می‌کند و دوباره از اول "
               "می‌اندازی.");
         }},
        {"UnlimitedTicketDialog",
         [&user] {
           // A timed holding counts by its expiry and not by its amount, so a value of 0 with
           // three hours left is still a ticket in force.
           user.ChangeResource({.userId = user.id,
                                .resourceId = Statics::Id(ResourceType::unlimitedTicket),
                                .value = 0,
                                .expireDate = NetworkTime::Now() + std::chrono::hours(3)});
           // AsTemplated only builds an opener; the second pair of brackets runs it, after the
           // ticket has been granted.
           AsTemplated("UnlimitedTicketDialog")();
         }},
        {"RewardDialog", [reward] { RewardDialog::Show(reward, true, DialogShowOption::OnTop, 2); }},
        {"ChestDialog", [] { ChestDialog::Show(ResourceType::goldenChest, DialogShowOption::OnTop); }},
        {"CardRewardDialog",
         Filled<CardRewardDialog>([collections](auto* dialog) { dialog->Initialize(collections); })},
        {"PendingRewardsDialog", Filled<PendingRewardsDialog>([](auto* dialog) {
           dialog->Initialize(PendingRewardsManager::PendingRewards());
         })},
        {"LevelUpDialog", [] { LevelUpDialog::Show(LevelManager::Levels().at(3), DialogShowOption::OnTop); }},
        {"ShopDialog", AsTemplated("ShopDialog")},
        {"OfferDialog", [held] { OfferDialog::Show(held.at(0), DialogShowOption::OnTop); }},
        {"OfferGroupDialog", [held] { OfferGroupDialog::Show(held.at(1)); }},
        {"OfferGroupClosePanel", AsTemplated("OfferGroupClosePanel")},
        {"PiggyDialogController", Filled<PiggyDialogController>([](auto* dialog) { dialog->Initialize(); })},
        {"PiggyTutorial", AsTemplated("PiggyTutorial")},
        {"PhoneAccountDialog", [] { PhoneAccountDialog::Show(); }},
        {"EnterPhoneDialog", [] { EnterPhoneDialog::Show(false); }},
        {"TypeVerificationCodeDialog", [] { TypeVerificationCodeDialog::Show(false, "09121234567"); }},
        {"LeaderboardInfoDialog", Filled<LeaderboardInfoDialog>([](auto* dialog) {
           // Tournament 1 has to be loaded by now, since the result is dereferenced.
           dialog->Initialize(*TournamentManager::GetTournament(1));
         })},
        {"GameRulesDialog", GameRulesDialog::Show},
        {"PowerupInfoDialog", PowerupInfoDialog::Show},
        {"PowerupWithoutUntumbikInfoDialog", PowerupWithoutUntumbikInfoDialog::Show},
        {"UntumbikDialogView", Filled<UntumbikDialogView>([](auto* dialog) {
           dialog->Initialize("1250", "4", ResourcePicture(ResourceType::gem), "24", "12", "1");
           dialog->ChangeResourceMode(false);
         })},
        {"GameOptionsDialog", [normalGame] { GameOptionsDialog::Show(Shared<User>(), normalGame, [] {}); }},
        {"GameOptionsDialogWithCheckpoints",
         [normalGame] { GameOptionsDialogWithCheckpoints::Show(Shared<User>(), normalGame, [] {}); }},
        {"ProfileDialogController", [this] { ProfileDialogController::Show(standIn.store.GetPlayer(1).id); }},
        {"QuvestoTutorial",
         [this] {
           AsTemplated("QuvestoTutorial")();
           // Its parts show at once; the way on and the close wait until they have been read.
           WaitUntil("the whole tutorial shows",
                     [this] { return *Get<Button>("QuvestoTutorial/continue")->interactable; });
         }},
        {"RealtimeChatDialog",
         [this] {
           // The chat is reached through the profile's button, so two dialogs end up open. Only
           // the chat is examined under this name, and CloseAllDialogs clears both.
           ProfileDialogController::Show(standIn.store.GetPlayer(1).id);
           Tap("ProfileDialogController/chat");
         }},
        {"SocialDiceGiftDialog", AsTemplated("SocialDiceGiftDialog")},
    };
  }
};

// Gives "540x960" for the first window. It serves as part of the picture's name and as the test's
// name, where GoogleTest allows just letters, digits and underscores, so keep other signs out of
// it.
QString Named(QSize window) { return QString("%1x%2").arg(window.width()).arg(window.height()); }

TEST_P(EveryDialog, ReachesEachControlAndShowsEachTextWhole) {
  const std::map<QString, Opener> openers = Openers();
  // A template without an opener fails here by name, while the rest are still tested. as_const
  // keeps the loop from detaching the Qt container.
  for (const QString& name : std::as_const(DialogManager::Instance().dialogTemplates))
    EXPECT_TRUE(openers.contains(name)) << name.toStdString() << " has no case";

  // The window is resized before the first dialog opens, so each dialog is laid out for this size
  // from the start.
  Stage::Current().Window().resize(GetParam());
  const QString window = Named(GetParam());
  for (const auto& [name, open] : openers) {
    open();
    Wait(name);
    Run(1.5);
    // The dialog is looked up afresh after the pause, because positions and opacities are only
    // worth measuring once its opening has played out.
    QQuickItem* dialog = Wait(name, 0);
    Shot("dialog-" + name + "-" + window);
    // EXPECT and not ASSERT, so that one faulty dialog does not hide the faults of those after it.
    EXPECT_THAT(FaultsOf(dialog), testing::IsEmpty()) << name.toStdString() << " at " << window.toStdString();
    // The search goes on until it is cancelled.
    if (name == "RealtimeStartPage") Tap("cancelSearch");
    DialogManager::Instance().CloseAllDialogs();
    // Waits until the dialog has left, so that it neither covers the next one nor gets found in
    // its place.
    Gone(name);
    // This opener walked to the collections page and into its wild-card mode. Closing the dialog
    // undoes neither, and the openers that follow expect the home page.
    if (name == "WildCardConvertDialog") {
      Tap("leaveWildCards");
      Tap("homeTab");
    }
  }
}

// A window size each, so that each fits its time on a slow machine.
INSTANTIATE_TEST_SUITE_P(EachWindow, EveryDialog, testing::Values(QSize(540, 960), QSize(768, 1024)),
                         [](const auto& row) { return Named(row.param).toStdString(); });

}  // namespace
