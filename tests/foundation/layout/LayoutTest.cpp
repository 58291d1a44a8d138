/*
 * Checks the geometry of a grid, a picture-and-text divider and a paged scroller. Items are built
 * from QML text, laid out, and then compared with positions worked out by hand.
 */
#include "StageFixture.h"
#include "foundation/layout/AspectRatioDivider.h"
#include "foundation/layout/DiscreteScroll.h"

using Layout = StageFixture;

TEST_F(Layout, AGridCentresItsIncompleteLine) {
  struct Case {
    QString settings;
    int count;
    QPointF first;
    QPointF last;
  };
  const QString columns = "constraint: GridLayoutGroupPlus.FixedColumnCount; constraintCount: ";
  // Cells are 100 by 100. Seven in 3 columns leave one in the last line, centred in 300 at x =
  // (300 - 100) / 2 = 100; reversed, that short line comes first. In the last case the left
  // padding leaves 450, room for 3 columns 340 wide, so the right-aligned block starts at 50 + 450
  // - 340 = 160 and its last line of two is centred within those 340.
  const Case cases[] = {
      {columns + "3", 7, {0, 0}, {100, 200}},
      {columns + "3; reverse: true", 7, {100, 0}, {200, 200}},
      {columns + "4", 5, {0, 0}, {150, 100}},
      {columns + "4; startCorner: GridLayoutGroupPlus.LowerRight", 6, {300, 100}, {100, 0}},
      {"startAxis: GridLayoutGroupPlus.Vertical", 6, {0, 0}, {100, 200}},
      {"spacing: Qt.size(20, 10); leftPadding: 50; childAlignment: Qt.point(1, 0.5)",
       8,
       {160, 90},
       {340, 310}},
  };
  for (const auto& [settings, count, first, last] : cases) {
    SCOPED_TRACE(settings.toStdString());
    const auto* grid =
        Show(QString("GridLayoutGroupPlus { width: 500; height: 500; %1; Repeater { model: %2; Item {} } "
                     "Item { visible: false } }")
                 .arg(settings)
                 .arg(count));
    UpdateLayouts();
    EXPECT_EQ(grid->childItems()[0]->position(), first);
    EXPECT_EQ(grid->childItems()[count - 1]->position(), last);
  }
}

TEST_F(Layout, ADividerKeepsThePictureSquare) {
  auto* box = Show<AspectRatioDivider>(R"(AspectRatioDivider {
    id: box; width: 300; height: 100; gap: 0.1; boxRect: box; imageRect: picture; textRect: caption
    Item { id: picture } Item { id: caption } })");
  const auto text = [box] { return QRectF(box->textRect->position(), box->textRect->size()); };
  Step();
  EXPECT_EQ(box->imageRect->size(), QSizeF(100, 100));
  // The gap is a share of the picture's side: 0.1 * 100 puts the text at 110, and below a side of
  // 300 it starts at 330.
  EXPECT_EQ(text(), QRectF(110, 0, 190, 100));
  box->textPlace = AspectRatioDivider::TextPlace::Bottom;
  box->setHeight(400);
  // No Step comes before this check, so the new height has to take effect at once.
  EXPECT_EQ(box->imageRect->size(), QSizeF(300, 300));
  EXPECT_EQ(text(), QRectF(0, 330, 300, 70));
}

TEST_F(Layout, PagesSettleOnTheNearestUnlessThereIsOnlyOne) {
  auto* pager = Show<DiscreteScroll>("DiscreteScroll { objectName: 'pager'; width: 800; height: 500 }");
  for (int i = 0; i < 5; ++i) pager->AddItem(Show("Item {}"));
  UpdateLayouts();
  EXPECT_EQ(pager->dotBox->childItems().size(), 5);

  // 500 of a page's 800 is 0.625 of a page, nearest to page 1 of 0 to 4, hence 1 / 4 = 0.25.
  Drag("pager", {-500, 0});
  Run(0.5);
  EXPECT_DOUBLE_EQ(pager->scrollView->HorizontalPosition(), 0.25);
  // Both positions lie midway between pages, at 2.5 and 3.5, and settle on the even one, 2 and 4.
  for (const auto& [released, page] : {std::pair(0.625, 2), std::pair(0.875, 4)}) {
    pager->scrollView->SetHorizontalPosition(released);
    TapAt({900, 1500});
    Run(0.5);
    EXPECT_DOUBLE_EQ(pager->scrollView->HorizontalPosition(), page / 4.0);
    EXPECT_EQ(SiblingIndex(pager->currentDot), page);
  }

  pager->Clear();
  pager->AddItem(Show("Item {}"));
  TapAt({900, 1500});
  Run(2);
  // A single page leaves no distance to scroll, where a share of that distance would become 0 / 0.
  EXPECT_FALSE(std::isnan(pager->scrollView->Offset().x()));
  EXPECT_FALSE(pager->dotBox->isVisible());
}
