/*
 * Sets up the window, the QML engine and the canvas that holds the scenes, and takes them down
 * again. An event filter on the window turns resizes into a new canvas fit, and mouse and Escape
 * events into Input events. PrepareProcess has to run before the application object exists, and
 * the Stage is made after it. One stage is current at a time, and Current throws when there is
 * none.
 */
#include "platform/runtime/Stage.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QResource>

#include "platform/runtime/Application.h"
#include "platform/runtime/ClockAnimationDriver.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"

namespace {

Stage* current = nullptr;

// Tells its own frames from grabs.
class StageWindow : public QQuickWindow {
 public:
  bool drawingFrame = false;

 private:
  bool event(QEvent* event) override {
    // An exposed window is drawn at once, and that is a frame too.
    if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose)
      return QQuickWindow::event(event);
    // Events can nest, so the inner one restores the flag instead of clearing it for the outer.
    const bool outer = std::exchange(drawingFrame, true);
    const bool handled = QQuickWindow::event(event);
    drawingFrame = outer;
    return handled;
  }
};

void MountAssets() {
  // With the assets already present, as for a second stage in one process, neither the pack nor
  // its fonts are registered again.
  if (QFile::exists(":/assets")) return;
  const QString pack = QCoreApplication::applicationDirPath() + "/dornel-assets.rcc";
  if (!QResource::registerResource(pack)) throw Failure("cannot read " + pack);
  for (QDirIterator fonts(":/assets/fonts", {"*.ttf"}); fonts.hasNext();) {
    QFontDatabase::addApplicationFont(fonts.next());
  }
}

}  // namespace

void Stage::PrepareProcess() {
  Log::ConcealInQtMessages();
  // The threaded loop would bring an animation clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  // The web view needs this before there is an application object.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Stage& Stage::Current() { return Require(current, "the stage"); }

Stage::Stage(QSize windowSize)
    : animationDriver(std::make_unique<ClockAnimationDriver>()),
      engine(std::make_unique<QQmlEngine>()),
      window(std::make_unique<StageWindow>()) {
  MountAssets();
  // Set before anything is instantiated, since code run from here on may ask for Current.
  current = this;

  engine->addImportPath(":/qt/qml");
  engine->setOutputWarningsToStandardError(false);
  connect(engine.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) Errors::Report(warning.toString());
  });

  window->setTitle("Dornel");
  window->setColor(Qt::black);
  window->resize(windowSize);
  window->installEventFilter(this);
  connect(window.get(), &QWindow::windowStateChanged, this,
          [](Qt::WindowState state) { Application::SetPaused(state == Qt::WindowMinimized); });

  canvas = new QQuickItem(window->contentItem());
  // FitCanvas places the canvas by its scaled left edge, which is true only when it scales from
  // this corner.
  canvas->setTransformOrigin(QQuickItem::TopLeft);
  canvas->setClip(true);
  surround = Instantiate(Templates::Get("Surround"), window->contentItem(), {{"z", -1}});
  // The canvas and surround must both exist before the fit, and before show, whose resize events
  // come back to FitCanvas.
  FitCanvas();
  window->show();
}

Stage::~Stage() {
  // The order matters: scenes and items go while the shared objects still exist, the graveyard
  // among them. Those go while the window and engine do, and the current stage is cleared last,
  // because destructors may still ask for it.
  Scenes::UnloadAll();
  Destroy(canvas);
  Destroy(surround);
  FreeDestroyedItems();
  ResetShared();
  window.reset();
  engine.reset();
  current = nullptr;
}

double Stage::PixelScale() const { return canvas->scale() * window->effectiveDevicePixelRatio(); }

bool Stage::DrawingFrame() const { return static_cast<const StageWindow&>(*window).drawingFrame; }

bool Stage::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      FitCanvas();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      // Window coordinates become canvas ones: at scale 0.5 and no margin, a press at (100, 200)
      // lands at (200, 400).
      const QPointF place = canvas->mapFromScene(static_cast<QMouseEvent*>(event)->position());
      (event->type() == QEvent::MouseButtonPress ? Input::PointerPressed : Input::PointerReleased)
          .RaiseGuarded(place);
      // Mouse events pass on to the items; of those handled here, only the Escape release is
      // consumed.
      return false;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A held key sends repeated releases, and only the real one counts as a press of back.
      if (key->key() != Qt::Key_Escape || key->isAutoRepeat()) return false;
      (Input::backKeyHolder ? Input::HeldBackReleased : Input::BackReleased).RaiseGuarded();
      return true;
    }
    default:
      return false;
  }
}

void Stage::FitCanvas() {
  const QSizeF size = window->size();
  // An empty window would give a scale of zero, which is divided by below.
  if (size.isEmpty()) return;
  // The smaller ratio keeps the whole design visible. A 1080 by 2400 window gives scale 1 and a
  // canvas 2400 high; 1920 by 1080 gives 0.5625, a height of 1920 and a left margin of 656.
  const double scale = std::min(size.width() / Space::designWidth, size.height() / Space::designHeight);
  canvas->setScale(scale);
  canvas->setSize({Space::designWidth, size.height() / scale});
  canvas->setX(std::round((size.width() - Space::designWidth * scale) / 2));

  surround->setVisible(canvas->x() > 0);
  surround->setScale(scale);
  // Divided by the scale because the surround is scaled too, so it ends up as large as the window.
  surround->setSize(size / scale);
  surround->setProperty("canvasX", canvas->x() / scale);
  Resized.RaiseGuarded();
}
