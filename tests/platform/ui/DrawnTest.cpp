#include <QtQuick/private/qquickitem_p.h>

#include <QDir>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>

#include "StageFixture.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Plate.h"

namespace {

class Painting : public StageFixture {
 public:
  ~Painting() override { Drawn::frameBudgetMillis = budget; }

 protected:
  Painting() { Drawn::frameBudgetMillis = 0; }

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
  // The first frame, with nothing yet to paint.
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

// The renderer leaves undrawn what an opaque picture covers, so only a picture without a see-through pixel
// may say it has none.
TEST_F(Painting, APictureWithoutASeeThroughPixelTellsTheRendererItHidesWhatLiesUnder) {
  Show(R"(Item {
    Plate { objectName: "square"; width: 300; height: 300; radius: 0; color: "#00ff00" }
    Plate { objectName: "rounded"; y: 400; width: 300; height: 300; color: "#00ff00" }
    Plate { objectName: "faint"; y: 800; width: 300; height: 300; radius: 0; color: "#8000ff00" }
  })");
  stage.Window().grabWindow();
  const auto seeThrough = [&](const QString& name) {
    const auto* node = static_cast<QSGImageNode*>(QQuickItemPrivate::get(Get<Plate>(name))->paintNode);
    return node ? node->texture()->hasAlphaChannel() : std::optional<bool>();
  };
  EXPECT_EQ(seeThrough("square"), false);
  EXPECT_EQ(seeThrough("rounded"), true);
  EXPECT_EQ(seeThrough("faint"), true);
}

TEST(KeptPictures, ASlowPictureIsShownFromTheDataFolderOnTheNextLaunchUntilItsDrawingChanges) {
  const QTemporaryDir data;
  const QString drawing = data.filePath("drawing.svg");
  const auto draw = [&](const QString& colour) {
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
      <rect width="10" height="10" fill="%1"/></svg>)")
                   .arg(colour)
                   .toUtf8());
  };
  const auto launch = [&] {
    Stage stage;
    DataFolder::Set(data.path());
    const double slowest = std::exchange(Drawn::keptPaintMillis, 0);
    Instantiate<Picture>(CompileQml(QString(R"(Picture { width: 600; height: 600; source: "%1" })")
                                        .arg(QUrl::fromLocalFile(drawing).toString())),
                         &stage.Canvas());
    const QImage screen = stage.Window().grabWindow();
    Drawn::keptPaintMillis = slowest;
    return screen.pixelColor(stage.Canvas().mapToScene({300, 300}).toPoint()).name();
  };
  const auto kept = [&] {
    QThreadPool::globalInstance()->waitForDone();
    return QDir(data.filePath("pictures")).entryInfoList(QDir::Files);
  };

  draw("#ff0000");
  EXPECT_EQ(launch(), "#ff0000");
  ASSERT_EQ(kept().size(), 1);
  // What the next launch shows comes from the kept file, not from the drawing.
  QFile file(kept()[0].filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QByteArray blue = QByteArray::fromHex("ff0000ff").repeated(int(file.size() / 4));
  file.write(blue);
  file.close();
  EXPECT_EQ(launch(), "#0000ff");

  draw("#00ff00");
  EXPECT_EQ(launch(), "#00ff00");
  EXPECT_EQ(kept().size(), 2);
}
