#include "RandomPlay.h"

#include <QRegularExpression>
#include <QThread>
#include <iostream>
#include <set>

#include "app/dialogs/Dialog.h"
#include "app/webplatform/QuvestoShopManager.h"
#include "dice/board/DiceBoardController.h"
#include "dice/rules/Rule.h"
#include "foundation/menu/MenuPage.h"
#include "platform/http/Http.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Space.h"
#include "platform/ui/Button.h"

namespace {

constexpr double longestWait = 120;
constexpr int mostStepsOnOneScreen = 300;
// Of a game or a dialog: the longest seen take about a quarter of this.
constexpr int mostStepsInOnePlace = 800;
// Plays in a row that find the board as the last one left it: the most seen is about a quarter of this.
constexpr int mostPlaysOnOneBoard = 50;

int FromEnvironment(const char* name, int byDefault) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

// No frame runs while anything is on its way, so the machine's speed decides nothing.
bool SettleNetwork() {
  constexpr int passes = 4;  // enough to connect, ask and be answered
  for (; Http::RequestsInFlight() > 0; QThread::usleep(100)) QCoreApplication::processEvents();
  for (int pass = 0; pass < passes; ++pass) QCoreApplication::processEvents();
  return false;
}

bool IsControl(QQuickItem* item) {
  if (const auto* button = qobject_cast<Button*>(item)) return button->interactable;
  if (const auto* area = qobject_cast<PointerArea*>(item))
    return area->Tapped.HasSubscribers() || area->Pressed.HasSubscribers();
  return item->inherits("QQuickTextInput");
}

void CollectControls(QQuickItem* item, QList<QQuickItem*>& controls) {
  if (!item->isVisible() || !item->isEnabled()) return;
  if (item->acceptedMouseButtons() != Qt::NoButton && IsControl(item) && !Screen::ShownRect(item).isEmpty())
    controls.append(item);
  const QList<QQuickItem*> children = item->childItems();  // const, or each walk would copy it
  for (QQuickItem* child : children) CollectControls(child, controls);
}

// Covered or not.
QList<QQuickItem*> Controls() {
  QList<QQuickItem*> controls;
  CollectControls(&Stage::Current().Canvas(), controls);
  return controls;
}

// Panels that are neither dialogs nor pages.
constexpr std::array panels{"conversation", "dicePanel", "cupPanel", "board"};

// Also gathers the dialogs, which must each lead somewhere in the end.
void CollectPlaces(QQuickItem* item, std::set<QString>& found,
                   std::map<const QQuickItem*, QString>& lasting) {
  if (!item->isVisible()) return;
  if (const auto* dialog = qobject_cast<Dialog*>(item); dialog && dialog->shown) {
    found.insert("dialog " + item->objectName());
    lasting[item] = item->objectName();
  }
  if (qobject_cast<MenuPage*>(item)) found.insert("page " + item->objectName());
  if (std::ranges::find(panels, item->objectName()) != panels.end())
    found.insert("panel " + item->objectName());
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) CollectPlaces(child, found, lasting);
}

// The rows of a list are all one kind.
QString KindOf(const QQuickItem* control) {
  static const QRegularExpression number(R"(_QML\w*|\d+)");
  return Screen::Describe(control).remove(number);
}

}  // namespace

RandomPlay::RandomPlay() : chance(static_cast<quint32>(FromEnvironment("DORNEL_SEED", 1))) {
  needsRealTime = SettleNetwork;
  Scenes::Loaded.Subscribe(this, [](Scene* scene) {
    if (scene->sceneName == NameOf(SceneName::Awake))
      FindComponent<QuvestoShopManager>(scene)->webViewPanelTemplate = "BlankPagePanel";
  });
  Prepare();
}

RandomPlay::~RandomPlay() {
  std::cout << step << " steps, " << taps.size() << " kinds of control, " << standIn.server.requests.size()
            << " requests, " << standIn.server.logins.size() << " logins, fingerprint " << fingerprint
            << "\n";
  for (const auto& [place, steps] : places) std::cout << "  " << place.toStdString() << ": " << steps << "\n";
  std::cout << "The longest stays, in steps:";
  for (const auto& [place, steps] : longestStays)
    std::cout << " " << place.toStdString() << " " << steps << ",";
  std::cout << "\n";
}

int RandomPlay::Steps(int byDefault) { return FromEnvironment("DORNEL_STEPS", byDefault); }

// Every mode is open and paid for, games are short enough to be played out, and gifts and offers show.
void RandomPlay::Prepare() {
  const standin::Catalogue full(standin::Folder("catalogue"));
  for (const QString table : {"pending_gifts", "offer_campaigns"})
    standIn.catalogue.SetRows(table, full.Rows(table));
  player.SetLevel(5);
  player.SetBalance("gem", 5000);
  for (const SFSObject& game : standIn.catalogue.Rows("game_array")) {
    if (game.GetInt("round_count") > 3)
      standIn.catalogue.EditRow("game_array", game.GetInt("id"), SFSObject().PutInt("round_count", 3));
  }
}

void RandomPlay::InterceptAll(const std::function<void(const QString&, Delivery&)>& change) {
  QStringList names{"Signup", "InitialData"};
  for (const auto& extension : standIn.Extensions()) names << extension->Name();
  for (const QString& name : names) standIn.server.Intercept(name, {}, std::bind_front(change, name));
}

void RandomPlay::Note(const QString& action) {
  qInfo().noquote() << QString("Step %1: %2").arg(step).arg(action);
  fingerprint = qHashMulti(fingerprint, action, qRound64(Clock::Monotonic() * 1000));
}

void RandomPlay::PlayStep() {
  ++step;
  if (quitRequested) Restart();
  QQuickItem* control = AwaitControl();

  if (const int action = Below(100); action < 4) {
    Note("back");
    Back();
  } else if (action < 8) {
    Note("tap anywhere");
    TapAt(AnyPlace());
  } else if (action < 14) {
    Note("drag");
    const QPointF from = AnyPlace();
    DragFrom(from, AnyPlace() - from, 0.15);
  } else if (action < 26 || !PlayDice()) {
    TapControl(control);
  }
  // Often too short for what the step began, so that the next one falls into the middle of it.
  constexpr std::array waits{0.0, 0.05, 0.2, 0.4, 0.4, 1.0};
  Run(waits.at(Below(waits.size())));
  // Or every search for a rival would be cancelled, and no turn would ever run out.
  if (OneIn(Screen::Active("cancelSearch").isEmpty() ? 100 : 2)) Run(12);
  NotePlaces();
  WatchForDeadEnd(Controls());
}

void RandomPlay::NotePlaces() {
  std::set<QString> found;
  // The menu is the hub, but a game or a dialog that never ends is a dead end.
  std::map<const QQuickItem*, QString> lasting;
  for (const SceneName scene : {SceneName::Menu, SceneName::Game, SceneName::Realtime, SceneName::DiceGrid}) {
    Scene* loaded = Scenes::Find(NameOf(scene));
    if (!loaded) continue;
    found.insert("scene " + NameOf(scene));
    if (scene != SceneName::Menu) lasting[loaded] = "the scene " + NameOf(scene);
  }
  CollectPlaces(&Stage::Current().Canvas(), found, lasting);
  for (const QString& place : found) ++places[place];

  std::map<const QQuickItem*, int> aged;
  for (const auto& [item, name] : lasting) {
    const int age = aged[item] = ages[item] + 1;
    longestStays[name] = std::max(longestStays[name], age);
    if (age > mostStepsInOnePlace) {
      Shot("failure");
      throw Failure(QString("%1 has not led on in %2 steps. On screen:\n%3")
                        .arg(name)
                        .arg(mostStepsInOnePlace)
                        .arg(Screen::List()));
    }
  }
  ages = std::move(aged);
}

void RandomPlay::WatchForDeadEnd(const QList<QQuickItem*>& controls) {
  stepsOnThisScreen = controls == lastControls ? stepsOnThisScreen + 1 : 0;
  lastControls = controls;
  WaitUntil(
      "a control leads on", [this] { return stepsOnThisScreen < mostStepsOnOneScreen; }, 0);
}

bool RandomPlay::AnyLiveControl() {
  return std::ranges::any_of(Controls(), [](QQuickItem* control) { return !Screen::Cover(control); });
}

QQuickItem* RandomPlay::AwaitControl() {
  for (const double start = Clock::Monotonic();; Run(0.25)) {
    if (QQuickItem* control = Choose(Controls())) return control;
    // An impatient player taps the blocker too.
    if (OneIn(6)) TapAt(AnyPlace());
    WaitUntil(
        "a control is live", [&] { return Clock::Monotonic() - start < longestWait; }, 0);
  }
}

// Favours the kinds that were tapped least, which leads into every corner.
QQuickItem* RandomPlay::Choose(const QList<QQuickItem*>& controls) {
  std::multimap<double, QQuickItem*> ranked;
  for (QQuickItem* control : controls) {
    const auto tapped = taps.find(KindOf(control));
    ranked.emplace(chance.generateDouble() * (tapped == taps.end() ? 1 : 1 + tapped->second), control);
  }
  const auto live =
      std::ranges::find_if(ranked, [](const auto& entry) { return !Screen::Cover(entry.second); });
  return live == ranked.end() ? nullptr : live->second;
}

// A sensible move, without which few games would reach their end. False when no board takes taps.
bool RandomPlay::PlayDice() {
  auto* board = qobject_cast<DiceBoardController*>(Screen::Active("board").value(0));
  if (!board || !PointerArea::Hits(Space::Center(board->cup->button)).startsWith(board->cup->button))
    return false;

  WatchBoard(*board);

  const auto tray = board->TrayDices();
  std::vector<DiceItem*> scoring;
  if (std::ranges::all_of(tray,
                          [](const DiceItem* die) { return die->dice.value >= 1 && die->dice.value <= 6; }))
    scoring = Rule::GetSavableDices(tray);
  // The bank asks for a choice off the board first, such as a box of the grid.
  if (scoring.empty() && board->bankButton->mainButton->interactable && !board->bankButton->IsEnabled())
    return false;
  Note("play");
  for (const DiceItem* die : scoring) TapAt(Space::Center(die));
  if (scoring.empty()) {
    const DiceItems& kept = board->CurrentRoll().GetDiceItems();
    if (board->bankButton->IsEnabled() && (!board->cup->IsEnabled() || OneIn(2))) {
      TapAt(Space::Center(board->bankButton->mainButton));
    } else if (board->IsInSelectExtraDiceMode() && !tray.empty()) {
      TapAt(Space::Center(tray.at(Below(static_cast<int>(tray.size())))));
    } else if (!kept.empty() && board->CurrentRoll().Score() == 0) {
      // A kept die that scores nothing holds back both the cup and the bank.
      TapAt(Space::Center(kept.at(Below(static_cast<int>(kept.size())))));
    } else {
      TapAt(Space::Center(board->cup->button));
    }
  }
  return true;
}

void RandomPlay::WatchBoard(const DiceBoardController& board) {
  std::vector<int> facts = board.TrayDiceIndices();
  std::ranges::copy(board.CupDiceIndices(), std::back_inserter(facts));
  facts.insert(facts.end(), {-1, board.CurrentScore(), static_cast<int>(board.RuleBoxDices().size()),
                             board.bankButton->IsEnabled() ? 1 : 0});
  for (const DiceItem* die : board.diceItems)
    facts.insert(facts.end(), {die->dice.value, die->dice.rollIndex});
  const size_t state = qHashRange(facts.begin(), facts.end());
  playsOnThisBoard = state == boardState ? playsOnThisBoard + 1 : 0;
  boardState = state;
  longestStays["the same board"] = std::max(longestStays["the same board"], playsOnThisBoard);
  if (playsOnThisBoard > mostPlaysOnOneBoard) {
    Shot("failure");
    throw Failure(QString("The board has not changed in %1 plays. On screen:\n%2")
                      .arg(mostPlaysOnOneBoard)
                      .arg(Screen::List()));
  }
}

void RandomPlay::TapControl(QQuickItem* control) {
  const bool takesText = control->inherits("QQuickTextInput");
  const QPointF place = Screen::ShownRect(control).center();
  // The ways into a game stay in favour for longer.
  const bool startsGame = control->objectName().endsWith("play", Qt::CaseInsensitive);
  taps[KindOf(control)] += startsGame && !OneIn(5) ? 0 : 1;
  Note("tap " + KindOf(control));
  TapAt(place);
  if (OneIn(8)) TapAt(place);
  constexpr std::array texts{"سلام", "09123456789", " ", "<b>%1"};
  if (takesText) Type(texts.at(Below(texts.size())));
}

QPointF RandomPlay::AnyPlace() {
  const QSizeF canvas = Stage::Current().Canvas().size();
  return {chance.bounded(canvas.width()), chance.bounded(canvas.height())};
}
