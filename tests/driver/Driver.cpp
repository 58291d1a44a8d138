/*
 * Turns player actions into events for the current stage's window and moves the app on frame by
 * frame. Waiting goes through Poll, which alternates a condition with Step, so limits are counted
 * in stepped frames and not in wall time. Taps first pass AwaitTappable, which scrolls and waits,
 * and then send a press and a release through Pointer. Waits and taps that fail save a screenshot
 * before they throw.
 */
#include "Driver.h"

#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include "platform/http/Http.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "standin/web/WebServer.h"

namespace {

// Drawing is most of a frame's cost, and only screenshots need it.
class DrawingBlocker : public QObject {
  // Returning true swallows the window's repaint request. Screenshots still work, since grabWindow
  // renders by itself.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Goes from the innermost scroll view outwards, so that nested views each bring the item into
// their own bounds.
void ScrollIntoView(QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    auto* view = qobject_cast<ScrollView*>(above);
    if (!view || Space::Bounds(view).contains(Space::Center(item))) continue;
    // Puts the item's center on the view's center, as far as the range allows. With offset 100,
    // item at 900 and view at 500, the wanted offset is 500; a range of 450 would cap it there.
    const QPointF wanted = view->Offset() + Space::Center(item) - Space::Center(view);
    view->SetOffset(
        {std::clamp(wanted.x(), 0.0, view->Range().x()), std::clamp(wanted.y(), 0.0, view->Range().y())});
  }
}

}  // namespace

void Driver::PrepareProcess() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  Stage::PrepareProcess();
  Clock::MakeStepped();
}

void Driver::Step() {
  static DrawingBlocker blocker;
  // The window changes with the stage, so the filter is installed at every step. Qt does not add
  // the same filter twice to one object.
  Stage::Current().Window().installEventFilter(&blocker);

  QCoreApplication::processEvents();
  // Holds this frame back for up to 16 ms of real time while outside work is pending, and handles
  // events meanwhile. An unset needsRealTime skips the wait.
  for (const QDeadlineTimer frame(16); needsRealTime && needsRealTime() && !frame.hasExpired();) {
    QThread::usleep(200);
    QCoreApplication::processEvents();
  }
  FrameLoop::Step();
  UpdateLayouts();
  // processEvents leaves objects passed to deleteLater alive when no event loop runs, so their
  // deletion is delivered here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Driver::RequestsNeedRealTime(const standin::WebServer& web) {
  // With 3 requests in flight and 2 of them dripping, one still depends on real time.
  return Http::RequestsUnanswered() > 0 || Http::RequestsInFlight() > web.Dripping();
}

void Driver::Run(double seconds) {
  // The condition never holds, so Poll spends all its frames.
  Poll([] { return false; }, seconds);
}

void Driver::WaitUntil(const QString& what, const std::function<bool()>& condition, double seconds) {
  if (Poll(condition, seconds)) return;
  Shot("failure");
  throw Failure(QString("waited in vain until %1. On screen:\n%2").arg(what, Screen::List()));
}

QQuickItem* Driver::Wait(const QString& name, double seconds) {
  WaitUntil(
      name + " shows", [&] { return Shows(name); }, seconds);
  return Screen::Find(name);
}

void Driver::Gone(const QString& name, double seconds) {
  WaitUntil(
      name + " is gone", [&] { return !Shows(name); }, seconds);
}

void Driver::Expect(const QString& name, const QString& text, double seconds) {
  // Every text holds the empty one, so it would prove nothing.
  if (text.isEmpty()) throw Failure("an expected text for " + name + " cannot be empty");
  const auto reads = [&] {
    QQuickItem* item = Screen::Find(name);
    return item && Screen::TextOf(item).contains(text);
  };
  WaitUntil(QString("%1 reads \"%2\"").arg(name, text), reads, seconds);
}

void Driver::Tap(const QString& name) {
  if (const QQuickItem* item = AwaitTappable(name, patience)) return TapAt(Screen::ShownRect(item).center());
  // A control that is not on screen at all fails in this Wait with its own message. What gets past
  // it is covered or disabled.
  const QQuickItem* cover = Screen::Cover(Wait(name, 0));
  Shot("failure");
  throw Failure(name + (cover ? " stays covered by " + Screen::Describe(cover) : " stays disabled"));
}

void Driver::TapOver(const QString& name, double seconds) {
  // The long patience applies only while no active item has the name. An item that is merely
  // scrolled away is left to AwaitTappable, whose result is ignored on purpose.
  if (Screen::Active(name).isEmpty()) Wait(name);
  AwaitTappable(name, seconds);
  TapAt(Screen::ShownRect(Wait(name)).center());
}

void Driver::TapAt(QPointF place) {
  Pointer(QEvent::MouseButtonPress, place);
  Pointer(QEvent::MouseButtonRelease, place);
  Step();
}

void Driver::Drag(const QString& name, QPointF movement, double seconds) {
  DragFrom(Screen::ShownRect(Wait(name)).center(), movement, seconds);
}

void Driver::DragFrom(QPointF place, QPointF movement, double seconds) {
  const int frames = std::max(2, static_cast<int>(seconds / FrameLoop::frameSeconds));
  Pointer(QEvent::MouseButtonPress, place);
  for (int frame = 1; frame <= frames; ++frame) {
    Step();
    // Multiplying first keeps this in floating point; frame / frames alone would be an integer
    // division, 0 until the last frame.
    Pointer(QEvent::MouseMove, place + movement * frame / frames);
  }
  Pointer(QEvent::MouseButtonRelease, place + movement);
  Step();
}

void Driver::Type(const QString& text) {
  // Going by code points sends a character outside the basic plane as one key event and not as two
  // surrogate halves.
  for (const char32_t character : text.toUcs4()) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
      QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
    }
  }
  Step();
}

void Driver::Key(Qt::Key key) {
  QTest::keyClick(&Stage::Current().Window(), key);
  Step();
}

void Driver::Shot(const QString& name) {
  static const QString folder = qEnvironmentVariable("DORNEL_SHOTS_DIR", DORNEL_SHOTS_DIR);
  SaveShot(folder + "/" + name + ".png");
}

void Driver::SaveShot(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  if (!Stage::Current().Window().grabWindow().save(path)) throw Failure("cannot write " + path);
}

bool Driver::Poll(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each step and once after the last, so 0 seconds means one test
  // and no step.
  for (long frames = std::lround(seconds / FrameLoop::frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

QQuickItem* Driver::AwaitTappable(const QString& name, double seconds) {
  QQuickItem* item = nullptr;
  const auto tappable = [&] {
    if (QQuickItem* wanted = Shows(name) ? Screen::Find(name) : Screen::Active(name).value(0))
      ScrollIntoView(wanted);
    // Looked up again because scrolling may have changed which item of that name is on screen.
    item = Screen::Find(name);
    const auto* button = qobject_cast<Button*>(item);
    return item && !Screen::Cover(item) && (!button || button->interactable);
  };
  return Poll(tappable, seconds) ? item : nullptr;
}

void Driver::Pointer(QEvent::Type type, QPointF place) {
  QQuickWindow& window = Stage::Current().Window();
  const QPointF inWindow = Stage::Current().Canvas().mapToScene(place);
  QMouseEvent event(type, inWindow, inWindow, window.mapToGlobal(inWindow),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // The added 1 keeps the timestamp from being zero when the clock reads zero.
  event.setTimestamp(static_cast<quint64>(Clock::Monotonic() * 1000) + 1);
  QCoreApplication::sendEvent(&window, &event);
}
