#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "platform/runtime/Event.h"

class QAnimationDriver;
class QQuickWindow;

// The window with the design canvas in it. Its life is the app's: its end takes the scenes and
// every shared instance with it.
class Stage : public QObject, public Owner {
 public:
  // Call before the application object is made.
  static void PrepareProcess();
  static Stage& Current();

  explicit Stage(QSize windowSize = {540, 960});
  ~Stage() override;

  QQuickWindow& Window() const { return *window; }
  QQmlEngine& Engine() const { return *engine; }
  QQuickItem& Canvas() const { return *canvas; }
  // Device pixels to a design unit.
  double PixelScale() const;
  // Whether the window is drawing one of its own frames. A grab is not one: it must show everything.
  bool DrawingFrame() const;

  Event<> Resized;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitCanvas();

  std::unique_ptr<QAnimationDriver> animationDriver;
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* surround = nullptr;
  QQuickItem* canvas = nullptr;
};
