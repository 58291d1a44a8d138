/*
 * Drives the dialog stack as a player would, with taps and the back key, and checks what is left
 * on it. Most tests open short messages named by a letter and compare the letters from bottom to
 * top. Many act while an animation is still running, so where a test lets time pass is part of
 * what it checks.
 */
#include "StageFixture.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/ToastMessageManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Scenes.h"

using enum DialogShowOption;

namespace {

class Dialogs : public StageFixture {
 protected:
  Dialogs() { Show("Item { anchors.fill: parent; DialogManager {} ToastMessageManager {} }"); }

  // The returned pointer is null when the message was queued and not shown at once. Its one button
  // has no action, so a tap on it just closes the message.
  static MessageDialog* Message(const QString& text, DialogShowOption option = OnTop, bool closable = true) {
    return MessageDialog::Show(text, std::nullopt, {{"باشه", CLR::Green}}, option, false, closable);
  }

  // The open messages' texts, bottom first, once every step has run.
  QString Stack() {
    // Lets opening and closing animations finish; calling this therefore changes what the next
    // step meets.
    Run(1);
    QList<QQuickItem*> dialogs = Screen::Active("MessageDialog");
    std::ranges::sort(dialogs, {}, &QQuickItem::z);
    QString texts;
    for (QQuickItem* dialog : dialogs) texts += *static_cast<MessageDialog*>(dialog)->messageTxt->text;
    return texts;
  }
};

TEST_F(Dialogs, EachCloseRunsOneQueuedShowWhichReplacesTheTopDialog) {
  // The first queued message finds nothing open and shows at once; the second has to wait.
  EXPECT_TRUE(Message("A", Queue));
  EXPECT_FALSE(Message("B", Queue));
  Message("C", Queue);
  Message("D");
  EXPECT_EQ(Stack(), "AD");
  Tap("green");
  // Closing D runs the show of B, which takes the place of A, so the stack is "B" and not "AB".
  EXPECT_EQ(Stack(), "B");
  Back();
  EXPECT_EQ(Stack(), "C");
  Tap("close");
  EXPECT_EQ(Stack(), "");
  EXPECT_FALSE(DialogManager::Instance().IsShowing());
}

TEST_F(Dialogs, ADialogReplacedByAnotherRunsNoQueuedShow) {
  Message("A");
  Message("B", Queue);
  Message("C", ReplaceCurrent);
  // A went because C replaced it, which does not count as a close for the queue: B waits until C
  // is closed.
  EXPECT_EQ(Stack(), "C");
  Tap("green");
  EXPECT_EQ(Stack(), "B");
}

TEST_F(Dialogs, TheStackIsNotIdleWhenADialogClosesAndAQueuedOneFollows) {
  std::vector<bool> showing;
  DialogManager::Instance().DialogClosed.Subscribe(
      this, [&](Dialog*) { showing.push_back(DialogManager::Instance().IsShowing()); });
  Message("A", Queue);
  Message("B", Queue);
  Tap("green");
  EXPECT_EQ(Stack(), "B");
  Tap("green");
  EXPECT_EQ(Stack(), "");
  // While the first close is reported B is still to come, so the manager says that it is showing;
  // after the last it is not.
  EXPECT_THAT(showing, testing::ElementsAre(true, false));
}

TEST_F(Dialogs, ADialogClosedWhileItOpensHoldsBackTapsUntilItHasGone) {
  Message("A");
  Run(0.2);  // its opening ends while it is on its way out
  DialogManager::Instance().CloseCurrentDialog(false);
  for (int frame = 0; Shows("MessageDialog"); ++frame) {
    // Bounds the loop, so a message that never goes fails the test and does not hang it.
    ASSERT_LT(frame, 120);
    EXPECT_TRUE(Shows("dialogBlocker")) << "frame " << frame;
    Step();
  }
  EXPECT_FALSE(Shows("dialogBlocker"));
}

TEST_F(Dialogs, TapsOverAMessageClosedWhileItOpensDoNotPressTheDialogUnderIt) {
  // The frame of the opening where a double tap begins; taps go on a frame apart until the message has gone.
  for (const int frame : {1, 13}) {
    SCOPED_TRACE(frame);
    int presses = 0;
    MessageDialog::Show("A", std::nullopt, {{"باشه", CLR::Green, [&] { ++presses; }}});
    Run(1);
    const QRectF below = Screen::ShownRect(Wait("green"));
    // A QPointer, because the message may be destroyed during the taps below.
    const QPointer<Dialog> message = Message("B");
    Run(frame * FrameLoop::frameSeconds);
    ASSERT_LT(frame * FrameLoop::frameSeconds, message->showTime);
    const QPointF place = Screen::ShownRect(Wait("green")).center();
    // The two buttons must overlap, or the taps could not reach the lower one and the test would
    // prove nothing.
    ASSERT_TRUE(below.contains(place));
    TapAt(place);
    // The first tap has already closed the message, so the taps that follow fall on one that is
    // leaving.
    ASSERT_FALSE(message->shown);
    for (int taps = 1; message && message->isVisible(); ++taps) {
      ASSERT_LT(taps, 120);
      TapAt(place);
    }
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Stack(), "A");
    Tap("green");
    EXPECT_EQ(presses, 1);
    // A button with an action leaves its dialog open, so A has to be closed before the next round.
    DialogManager::Instance().CloseAllDialogs();
    Run(1);
  }
}

TEST_F(Dialogs, AScenesOwnDialogIsHiddenAndKeptAndAnUnknownTypeShowsNothing) {
  auto* own = Show<Dialog>("DialogLogic { isTemplate: false; visible: false }");
  EXPECT_EQ(DialogManager::Instance().ShowDialog(own, OnTop), own);
  EXPECT_TRUE(own->isVisible());
  own->Close();
  Run(1);
  // A dialog that belongs to the scene is only hidden by Close, not destroyed, and can be shown
  // again.
  EXPECT_TRUE(IsAlive(own));
  EXPECT_FALSE(own->isVisible());
  EXPECT_FALSE(DialogManager::Instance().ShowDialog("NoSuchDialog", OnTop));
}

TEST_F(Dialogs, TheBackKeyClosesOnlyAClosableMessageAtRest) {
  Message("A", OnTop, false);
  Message("B");
  // B is still opening, so this key press is ignored. The next comes after Stack has let it
  // settle, and closes it.
  Back();
  EXPECT_EQ(Stack(), "AB");
  Back();
  EXPECT_EQ(Stack(), "A");
  Back();
  EXPECT_EQ(Stack(), "A");
  EXPECT_FALSE(Shows("close"));
  // No title was given, so the default one appears.
  EXPECT_EQ(Text("title"), "پیام");
}

TEST_F(Dialogs, ButtonsActAndAClosingDialogTakesNoSecondTap) {
  int stays = 0, leaves = 0;
  // The red button has no action. Blue acts and leaves the dialog open; green acts too, and its
  // final `true` makes it close the dialog.
  MessageDialog::Show("برای ساخت حساب کاربری باید با قوانین بازی موافقت کنید.", "موافقت با قوانین",
                      {{"خروج", CLR::Red},
                       {"قوانین", CLR::Blue, [&] { ++stays; }},
                       {"موافقم", CLR::Green, [&] { ++leaves; }, true}});
  Tap("blue");
  Run(1);
  Shot("message-dialog");
  Tap("green");
  // Falls on the dialog while it closes, so `leaves` must stay at 1.
  TapOver("green");
  EXPECT_EQ(Stack(), "");
  EXPECT_EQ(stays, 1);
  EXPECT_EQ(leaves, 1);
}

TEST_F(Dialogs, ASceneChangeInMidStepKeepsOnlyIndependentDialogsAndTheyTakeTaps) {
  Message("A")->independent = true;
  // The scene change must remove B without reporting it as closed.
  Message("B")->Closed.Subscribe(this, [] { FAIL(); });
  Run(1);
  // No time passes from here to the scene change, so C, its replacement D and the queued E are all
  // caught unfinished.
  Message("C");
  Message("D", ReplaceCurrent);
  Message("E", Queue);
  Scenes::ActiveChanged.Raise();
  EXPECT_EQ(Stack(), "A");
  Tap("green");
  // E does not appear after A closes, so the queue was emptied as well.
  EXPECT_EQ(Stack(), "");
  EXPECT_FALSE(DialogManager::Instance().IsShowing());
}

TEST_F(Dialogs, ToastsOverlapAndRemoveThemselves) {
  ToastMessageManager::Show("اول");
  Run(1);
  ToastMessageManager::Show("دوم");
  EXPECT_EQ(Screen::Active("toast").size(), 2);
  // The first toast is now 2.5 seconds old and gone, the second 1.5 seconds old and still there. A
  // toast must therefore last between 1.5 and 2.5 seconds for this test to hold.
  Run(1.5);
  EXPECT_EQ(Text("toast"), "دوم");
  Run(1);
  EXPECT_TRUE(Screen::Active("toast").isEmpty());
}

}  // namespace
