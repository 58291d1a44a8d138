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

  // The rim lies close round the glyphs on every side, and a little further below them, where it casts its
  // shadow.
  void ExpectRimmed(const QString& name, const QColor& rimColour) {
    const QRect text = Bounds(name, Qt::white);
    const QRect rim = Bounds(name, rimColour);
    ASSERT_GT(text.width(), 50);
    const double scale = stage.PixelScale();
    for (const int margin : {text.left() - rim.left(), rim.right() - text.right(), text.top() - rim.top()}) {
      EXPECT_GE(margin, 3);
      EXPECT_LE(margin, 20 * scale);
    }
    EXPECT_GT(rim.bottom() - text.bottom(), text.top() - rim.top());
    EXPECT_LE(rim.bottom() - text.bottom(), 30 * scale);
  }
};

}  // namespace

TEST_F(Outline, ALightLabelIsRimmedAllRoundInItsOutlineColourWhereverItStandsAndTheRimFollowsTheColour) {
  // The same words twice, the second a fraction of a pixel along, so that it may reuse the first one's rims,
  // after others that leave rims of their own.
  Show(R"(Item {
    Rectangle { width: 1080; height: 1920; color: "#000000" }
    Label { x: 100; y: 1200; width: 900; height: 300; fontSize: 200; text: "1234567"; color: "#ffffff";
            outline: "#ff0000" }
    Label { objectName: "first"; x: 100; y: 100; width: 600; height: 200; fontSize: 120;
            text: "ثبت امتیاز"; color: "#ffffff"; outline: "#ff0000" }
    Label { objectName: "second"; x: 100.7; y: 500.3; width: 600; height: 200; fontSize: 120;
            text: "ثبت امتیاز"; color: "#ffffff"; outline: "#ff0000" }
  })");
  Step();
  const QColor red("#ff0000");
  for (const QString name : {"first", "second"}) {
    SCOPED_TRACE(name.toStdString());
    ExpectRimmed(name, red);
  }

  Get<Label>("second")->outline = QColor("#00ff00");
  Step();
  EXPECT_TRUE(Bounds("second", red).isEmpty());
  const QRect green = Bounds("second", QColor("#00ff00"));
  EXPECT_NEAR(green.width(), Bounds("first", red).width(), 2);
  EXPECT_NEAR(green.height(), Bounds("first", red).height(), 2);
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
    ExpectRimmed("big", QColor("#ff0000"));
  }
}

using Spans = Outline;

TEST_F(Spans, OurOwnEmphasisShowsOnItsWordsInTheThemesColourAndAPlayersTextShowsNone) {
  const QQuickItem* root = Show(R"(Item {
    property color emphasis: Theme.emphasis
    Rectangle { width: 1080; height: 1920; color: "#000000" }
    Label { objectName: "ours"; x: 40; y: 100; width: 1000; height: 200; fontSize: 120; colorSpans: true;
            text: "ثبت <em>امتیاز</em>"; color: "#ffffff"; outline: "transparent" }
    Label { objectName: "players"; x: 40; y: 500; width: 1000; height: 200; fontSize: 120;
            text: "ثبت <em>امتیاز</em>"; color: "#ffffff"; outline: "transparent" }
  })");
  Step();
  const auto emphasis = root->property("emphasis").value<QColor>();
  const QRect plain = Bounds("ours", Qt::white);
  const QRect emphasised = Bounds("ours", emphasis);
  ASSERT_GT(plain.width(), 50);
  ASSERT_GT(emphasised.width(), 50);
  // The second word, which reads on the left.
  EXPECT_LT(emphasised.right(), plain.left());
  EXPECT_TRUE(Bounds("players", emphasis).isEmpty());
  EXPECT_GT(Bounds("players", Qt::white).width(), plain.width() + emphasised.width());
}
