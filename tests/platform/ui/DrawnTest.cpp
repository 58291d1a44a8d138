#include <QQuickWindow>
#include <QScreen>

#include "StageFixture.h"
#include "platform/ui/Plate.h"

namespace {

class Painting : public StageFixture {
 protected:
  Painting() { Drawn::frameBudgetMillis = 0; }
  ~Painting() override { Drawn::frameBudgetMillis = budget; }

  // One of the window's own frames, as the app draws them.
  void DrawFrame() {
    QEvent update(QEvent::UpdateRequest);
    static_cast<QObject&>(stage.Window()).event(&update);
  }

  // What the last frame put on screen, or a fresh grab, at the middle of each plate.
  QString Seen(bool grab = false) {
    QQuickWindow& window = stage.Window();
    const QImage screen = grab ? window.grabWindow() : window.screen()->grabWindow(window.winId()).toImage();
    QStringList colours;
    for (const QString name : {"first", "second"}) {
      const QColor seen = screen.pixelColor(
          stage.Canvas()
              .mapToScene(Get<Plate>(name)->boundingRect().center() + Get<Plate>(name)->position())
              .toPoint());
      const int strongest = std::max({seen.red(), seen.green(), seen.blue()});
      colours.append(strongest < 60              ? "none"
                     : seen.red() == strongest   ? "red"
                     : seen.green() == strongest ? "green"
                                                 : "blue");
    }
    return colours.join(' ');
  }

  const double budget = Drawn::frameBudgetMillis;
};

}  // namespace

TEST_F(Painting, AFramePaintsWhatItsBudgetAllowsTheViewFirstAndAGrabPaintsEverything) {
  // The window's first showing paints everything, as a grab does.
  Step();
  Show(R"(Item {
    Plate { objectName: "below"; y: 4000; width: 300; height: 300; color: "#ff0000" }
    Plate { objectName: "first"; x: 100; y: 100; width: 300; height: 300; color: "#00ff00" }
    Plate { objectName: "second"; x: 600; y: 100; width: 300; height: 300; color: "#0000ff" }
  })");
  Step();
  // Only one item fits in a frame here, and the one out of view waits although it came first.
  DrawFrame();
  EXPECT_EQ(Seen(), "green none");
  DrawFrame();
  EXPECT_EQ(Seen(), "green blue");

  // Changed, each keeps its old picture until its turn comes.
  Get<Plate>("first")->color = QColor("#0000ff");
  Get<Plate>("second")->color = QColor("#ff0000");
  DrawFrame();
  EXPECT_EQ(Seen(), "blue blue");

  Get<Plate>("first")->color = QColor("#ff0000");
  Get<Plate>("second")->color = QColor("#00ff00");
  EXPECT_EQ(Seen(true), "red green");
}
