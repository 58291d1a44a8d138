/*
 * Drives the app along set routes by tapping, waiting and stepping frames, and names the current
 * step in FrameMeter::activity so that recorded frames can be told apart. StartAtMenu comes first,
 * as the other routes set out from the menu. The games share PlayUntil, which rolls, keeps dice
 * and picks boxes until an end page shows, and then loads the menu again.
 */
#include "Tour.h"

#include <QQuickWindow>

#include "FrameMeter.h"
#include "TournamentSteps.h"
#include "app/dialogs/DialogManager.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/webplatform/banner/QuvestoTutorial.h"
#include "dicegrid/board/GridBoxItem.h"
#include "dicegrid/model/DiceGridGame.h"
#include "dicegrid/play/DiceGridGamePlayManager.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Templates.h"
#include "progression/collections/CollectionPage.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"

namespace {

constexpr int plainTournament = 1;
constexpr int plainBoard = 1;
constexpr double longestTurn = 120;

// False when nothing active has the name, when it is no Button, when it is not interactable or
// when something covers it.
bool CanTap(const QString& name) {
  const auto* button = qobject_cast<Button*>(Screen::Active(name).value(0));
  return button && button->interactable && !Screen::Cover(button);
}

}  // namespace

void Tour::StartAtMenu() {
  // These marks are written before Launch, so that the app finds them when it starts.
  LocalData::Map().PutNull("agreement").PutNull(TutorialSwitch::KEY).PutNull(QuvestoTutorial::seenKey);
  LocalData::Map().PutInt("checkpoint_tutorial_show", 1).PutInt("multiplier_tutorial_show", 1);
  LocalData::Map().PutNull(CollectionPage::tutorialKey);
  LocalData::Map()
      .PutNull(DiceGridGamePlayManager::DICE_GRID_TUTORIAL_KEY)
      .PutNull(GridBoxItem::BOMB_TUTORIAL);
  if (HasBackend()) {
    Backend().LocalPlayer().SetBalance("tutorialChest", 0);
    Backend().LocalPlayer().SetLevel(3);
    for (const char* table : {"pending_gifts", "offer_campaigns"}) Backend().catalogue.SetRows(table, {});
    Backend().Get<standin::RealtimeGameExtension>().botWaitSeconds = 2;
  }
  Launch();
  WaitForScene(SceneName::Menu);
}

void Tour::VisitPages() {
  // Home comes last, which leaves the app where the next route begins.
  for (const QString page : {"shop", "collections", "tournaments", "social", "home"}) {
    FrameMeter::activity = page + " page";
    Tap(page + "Tab");
    Run(3);
    DialogManager::Instance().CloseAllDialogs();
  }
}

void Tour::PlayNormalGame() {
  FrameMeter::activity = "entering a normal game";
  Shared<SceneLoader>().LoadGameScene(NormalGameManager::GetNormalGame(plainTournament), true);
  WaitForScene(SceneName::Game);
  PlayUntil("TournamentEndPage");
}

void Tour::PlayRealtimeMatch() {
  FrameMeter::activity = "matchmaking";
  Tap("freePlay");
  Wait("RealtimeStartPage");
  Gone("RealtimeStartPage");
  PlayUntil("RealtimeEndPage");
}

void Tour::PlayDiceGrid() {
  FrameMeter::activity = "entering the dice grid";
  // Six of a kind reaches every box, so each round fills a layer until the board is won.
  for (int i = 0; i < 40; ++i) table.Script({{1, 1, 1, 1, 1, 1}});
  Shared<SceneLoader>().LoadDeckGridScene(DiceGridGameManager::GetDiceGridGame(plainBoard), true);
  WaitForScene(SceneName::DiceGrid);
  PlayUntil("TournamentEndPage");
  Backend().dice.ClearScript();
}

void Tour::OpenDialogs() {
  // Most need a game or a purchase to be filled, so all are shown as their templates have them.
  DialogManager& manager = DialogManager::Instance();
  for (const QString& name : std::as_const(manager.dialogTemplates)) {
    // Without a contact it would ask the server about nobody.
    if (name == "RealtimeChatDialog") continue;
    FrameMeter::activity = name;
    // Set by the callback below through a reference to this local, so the frame has to be stepped
    // by Run before this pass of the loop ends.
    Dialog* dialog = nullptr;
    FrameLoop::Frame.SubscribeOnce(this, [&] {
      dialog = Instantiate<Dialog>(Templates::Get(name), manager.dialogPanel,
                                   {{"width", manager.width()}, {"height", manager.height()}});
      dialog->setVisible(true);
      dialog->shown = true;
    });
    Run(0.5);
    if (dialog) Destroy(dialog);
  }
  for (const QString control : {"settings", "ownProfile"}) {
    FrameMeter::activity = control;
    Tap(control);
    Run(1);
    ReturnHome();
  }
}

void Tour::OpenLongLeaderboard() {
  FrameMeter::activity = "long leaderboard";
  // The stand-in sends only the top rows, so they are repeated.
  Backend().server.Alter("Tournament", {}, [](SFSObject& reply) {
    // Replies without a leaderboard pass through unchanged.
    if (!reply.ContainsKey("leaderboard")) return;
    const SFSArray top = reply.GetSFSArray("leaderboard");
    SFSArray rows;
    // Builds 200 rows by going round the top ones. With 50 of them, row 120 copies row 20 and gets
    // rank 121.
    for (int i = 0; i < 200; ++i)
      rows.AddSFSObject(SFSObject(top.GetSFSObject(i % top.Size())).PutLong("rank", i + 1));
    reply.PutSFSArray("leaderboard", rows);
  });
  OpenTournament(*this, plainTournament);
  Run(2);
  for (int i = 0; i < 10; ++i) Drag("LeaderboardDialog/leaderboard", {0, -450}, 0.1);
  Run(2);
  // Without this, later tournament replies would be lengthened too.
  Backend().server.ClearIntercepts();
  ReturnHome();
}

int Tour::SlowestTap() {
  int slowest = 0;
  for (const QString control : {"settings", "ownProfile", "tournamentsTab"}) {
    // Each control is measured from the home page, hence the return after each one.
    slowest = std::max(slowest, FramesToAnswer(control));
    ReturnHome();
  }
  return slowest;
}

void Tour::SwitchSceneTwice() {
  Shared<SceneLoader>().LoadGameScene(NormalGameManager::GetNormalGame(plainTournament), true);
  WaitForScene(SceneName::Game);
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  WaitForScene(SceneName::Menu);
}

void Tour::Reload() {
  Launch();
  WaitForScene(SceneName::Menu);
}

void Tour::WaitForScene(SceneName scene) {
  // The scene being found is not enough: the loader must have finished and the curtain must be
  // gone, or the next tap could come too early.
  WaitUntil("the scene " + NameOf(scene) + " is open", [&] {
    return Scenes::Find(NameOf(scene)) && !Shared<SceneLoader>().IsBusy() &&
           Screen::Active("curtain").isEmpty();
  });
  // Pictures are painted when first drawn, and they are most of a scene's memory.
  Stage::Current().Window().grabWindow();
}

// Plays whole turns until the end page shows. It serves both kinds of game, since ChooseBox does
// nothing where no box is shown and the bank is tapped only when it can be.
void Tour::PlayUntil(const QString& endPage) {
  FrameMeter::activity = "the game before " + endPage;
  for (;;) {
    // The end page is also waited for, because after the last turn the cup may never become
    // tappable again.
    WaitUntil(
        "the game goes on", [&] { return CanTap("cup") || Shows(endPage); }, longestTurn);
    if (Shows(endPage)) break;
    table.Roll();
    // When no entry of the tray counts as true there is nothing to keep, so the loop goes back to
    // waiting for the cup.
    if (std::ranges::all_of(table.Tray(), std::logical_not<>())) continue;
    table.KeepBest();
    Run(0.5);
    ChooseBox();
    if (CanTap("bank")) Tap("bank");
    Run(0.5);
  }
  FrameMeter::activity = endPage;
  Run(3);
  FrameMeter::activity = "the menu after " + endPage;
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  WaitForScene(SceneName::Menu);
  ReturnHome();
}

void Tour::ChooseBox() {
  // Only the dice grid has boxes: the first that the kept dice reach.
  for (int box = 0; Shows(QString("box%1").arg(box)); ++box) {
    // Highlighted boxes are the ones that can be chosen. The search ends at the first number that
    // is not shown, so boxes must be numbered from 0 without a gap.
    if (Shows(QString("box%1/highlight").arg(box))) return Tap(QString("box%1/choose").arg(box));
  }
}

// Dialogs are closed before the tab is tapped, and the frames run afterwards let the page settle
// before the next step.
void Tour::ReturnHome() {
  Run(1);
  DialogManager::Instance().CloseAllDialogs();
  TapOver("homeTab");
  Run(1);
}

// Compares pictures of the control's own area before and after a tap, and counts the frames in
// between. A tap at frame 100 whose change is seen at frame 103 gives 3.
int Tour::FramesToAnswer(const QString& control) {
  const QRectF place = Screen::ShownRect(Wait(control));
  // The grabbed picture is in window coordinates, so the control's place on the canvas is mapped
  // to them before cutting it out.
  const QRect pixels = Stage::Current().Canvas().mapRectToScene(place).toRect();
  const auto look = [&] { return Stage::Current().Window().grabWindow().copy(pixels); };
  const QImage before = look();
  Run(0.2);
  // An animated control would differ from its first picture even without a tap, and the count
  // would mean nothing.
  if (look() != before) throw Failure(control + " moves by itself, so its answer cannot be told");

  const qint64 start = Clock::FrameCount();
  TapAt(place.center());
  WaitUntil(
      control + " answers", [&] { return look() != before; }, 1);
  return static_cast<int>(Clock::FrameCount() - start);
}
