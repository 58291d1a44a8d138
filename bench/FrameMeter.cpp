/*
 * Sums the processor time of the main thread's event deliveries and of the stepped frames, and
 * files one total per frame while a recording runs. Record opens the list, then BeginFrame and
 * EndFrame bracket a frame, and EndFrame draws it before the total is taken. Enter and Leave count
 * their nesting, so an event sent from within another is not counted twice.
 */
#include "FrameMeter.h"

#include <QQuickWindow>
#include <QThread>

#include "CpuTime.h"
#include "Screen.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Stage.h"

FrameMeter::FrameMeter(int& argc, char** argv) : QGuiApplication(argc, argv) {
  FrameLoop::Starting.Subscribe(this, &FrameMeter::BeginFrame);
}

std::vector<FrameMeter::Frame> FrameMeter::Record(const std::function<void()>& play) {
  frames.emplace();
  spent = 0;
  play();
  std::vector<Frame> recorded = *std::exchange(frames, std::nullopt);
  std::ranges::sort(recorded, {}, &Frame::millis);
  return recorded;
}

bool FrameMeter::notify(QObject* receiver, QEvent* event) {
  if (QThread::currentThread() != thread()) return QGuiApplication::notify(receiver, event);
  Enter();
  const bool handled = QGuiApplication::notify(receiver, event);
  Leave();
  return handled;
}

void FrameMeter::Enter() {
  if (depth++ == 0) enteredAt = CpuMillis();
}

void FrameMeter::Leave() {
  if (--depth == 0) spent += CpuMillis() - enteredAt;
}

void FrameMeter::BeginFrame() {
  if (!frames || std::exchange(inFrame, true)) return;
  Enter();
  // Anew each frame, to come after all other subscribers.
  FrameLoop::Ending.SubscribeOnce(this, &FrameMeter::EndFrame);
}

void FrameMeter::EndFrame() {
  // Handed over directly, past the driver's filter.
  QEvent draw(QEvent::UpdateRequest);
  static_cast<QObject&>(Stage::Current().Window()).event(&draw);
  Leave();
  // A frame under the curtain is not kept, yet its time is cleared below, so that the next frame
  // does not inherit it.
  if (Screen::Active("curtain").isEmpty()) frames->push_back({spent, activity});
  spent = 0;
  inFrame = false;
}
