#pragma once

#include <QQuickItem>
#include <functional>

#include "Screen.h"
#include "platform/runtime/Errors.h"

namespace standin {
class WebServer;
}

// Plays the current stage as a player would, on the stepped clock. Names are those of Screen.h.
// A step that cannot be done throws a Failure that says why and what is on screen.
class Driver {
 public:
  static constexpr double patience = 30;

  // Call before the application object is made: no display, no GPU.
  static void PrepareProcess();

  void Step();
  void Run(double seconds);
  void WaitUntil(const QString& what, const std::function<bool()>& condition, double seconds = patience);

  QQuickItem* Wait(const QString& name, double seconds = patience);
  void Gone(const QString& name, double seconds = patience);
  // Waits until the item's text holds `text`, which must not be empty.
  void Expect(const QString& name, const QString& text, double seconds = patience);
  bool Shows(const QString& name) const { return Screen::Find(name); }
  QString Text(const QString& name) { return Screen::TextOf(Wait(name)); }

  template <class T>
  T* Get(const QString& name) {
    return &Require(qobject_cast<T*>(Wait(name)), T::staticMetaObject.className());
  }

  // Scrolls the control into view, waits until it is uncovered and interactable, and taps it.
  void Tap(const QString& name);
  // Taps the control's place even if it stays covered or disabled.
  void TapOver(const QString& name, double seconds = 0);
  void TapAt(QPointF place);
  void Drag(const QString& name, QPointF movement, double seconds = 0.3);
  void DragFrom(QPointF place, QPointF movement, double seconds = 0.3);
  void Type(const QString& text);
  void Key(Qt::Key key);
  void Back() { Key(Qt::Key_Escape); }

  // Saves <name>.png in build/shots/, or in the folder that DORNEL_SHOTS_DIR names.
  void Shot(const QString& name);
  void SaveShot(const QString& path);

  // While this holds, stepped time runs no faster than real time: something outside the clock is at work.
  std::function<bool()> needsRealTime;
  // Requests to `web` need real time unless they wait only for a reply that it drips on the stepped clock. A
  // request that has no answer yet always does: the stand-in may still count a drip whose client hung up.
  static bool RequestsNeedRealTime(const standin::WebServer& web);

 private:
  bool Poll(const std::function<bool()>& condition, double seconds);
  QQuickItem* AwaitTappable(const QString& name, double seconds);
  void Pointer(QEvent::Type type, QPointF place);
};
