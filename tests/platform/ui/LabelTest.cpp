#include <QQuickWindow>

#include "StageFixture.h"
#include "platform/ui/Label.h"

namespace {

class Outline : public StageFixture {
 protected:
  // Where the label's place shows the colour, exactly.
  QRect Bounds(const QString& name, const QColor& colour) {
    const QImage screen = stage.Window().grabWindow();
    const QRect place =
        stage.Canvas()
            .mapRectToScene(Get<Label>(name)->boundingRect().translated(Get<Label>(name)->position()))
            .toRect();
    QRect bounds;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        if (screen.pixelColor(x, y) == colour) bounds |= QRect(x, y, 1, 1);
      }
    }
    return bounds;
  }
};

}  // namespace

TEST_F(Outline, ALightLabelIsRimmedAllRoundInItsOutlineColourWhereverItStandsAndTheRimFollowsTheColour) {
  // The same glyphs twice, the second a fraction of a pixel along, so that it may reuse the first one's rims.
  Show(R"(Item {
    Rectangle { width: 1080; height: 1920; color: "#000000" }
    Label { objectName: "first"; x: 100; y: 100; width: 400; height: 200; fontSize: 120;
            text: "808"; color: "#ffffff"; outline: "#ff0000" }
    Label { objectName: "second"; x: 100.7; y: 500.3; width: 400; height: 200; fontSize: 120;
            text: "808"; color: "#ffffff"; outline: "#ff0000" }
  })");
  Step();
  const QColor red("#ff0000");
  for (const QString name : {"first", "second"}) {
    SCOPED_TRACE(name.toStdString());
    const QRect text = Bounds(name, Qt::white);
    const QRect rim = Bounds(name, red);
    ASSERT_GT(text.width(), 50);
    // Beyond the glyphs on every side, and further below them, where it casts its shadow.
    EXPECT_GE(text.left() - rim.left(), 3);
    EXPECT_GE(rim.right() - text.right(), 3);
    EXPECT_GE(text.top() - rim.top(), 3);
    EXPECT_GT(rim.bottom() - text.bottom(), text.top() - rim.top());
  }

  Get<Label>("second")->outline = QColor("#00ff00");
  Step();
  EXPECT_TRUE(Bounds("second", red).isEmpty());
  EXPECT_EQ(Bounds("second", QColor("#00ff00")).size(), Bounds("first", red).size());
}

TEST_F(Outline, OutlinesGoOnRightOnceTheirStoreHasFilledUp) {
  // Large pixels, so that a few glyphs fill it.
  stage.Window().resize(1080, 1920);
  Show(R"(Item {
    Rectangle { width: 1080; height: 1920; color: "#000000" }
    Label { objectName: "big"; y: 300; width: 1080; height: 1400; fontSize: 300;
            text: "8"; color: "#ffffff"; outline: "#ff0000" }
  })");
  // Every size outlines its glyphs anew: enough of them to fill the store more than once.
  for (int size = 300; size <= 900; size += 20) {
    SCOPED_TRACE(size);
    Get<Label>("big")->fontSize = size;
    Step();
    const QRect text = Bounds("big", Qt::white);
    const QRect rim = Bounds("big", QColor("#ff0000"));
    ASSERT_GT(text.width(), 100);
    EXPECT_GE(text.left() - rim.left(), 3);
    EXPECT_GE(rim.right() - text.right(), 3);
    EXPECT_GE(text.top() - rim.top(), 3);
  }
}
