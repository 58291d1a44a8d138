/*
 * Moves a row of banners by shifting all of them together, and derives the rest from where they
 * stand: on each frame Arrange wraps and styles them, then UpdateSelection picks the one closest
 * to the middle. Drags shift the row at once, while button steps and snaps are tweens that add up.
 * Frames, drags and buttons have no effect until Initialize has been given at least two banners,
 * nor after Stop.
 */
#include "foundation/carousel/Carousel.h"

#include "foundation/carousel/CarouselTweenShortcuts.h"

namespace {

// A step of exactly one place must reach the border in spite of rounding.
constexpr double borderTolerance = 0.01;

QPointF MiddleOf(const QQuickItem& item) {
  return item.position() + QPointF(item.width(), item.height()) / 2;
}

}  // namespace

void Carousel::OnCreated() {
  input->onDrag.Subscribe(this, &Carousel::OnDrag);
  input->onDragEnd.Subscribe(this, &Carousel::OnDragEnd);
  if (leftButton) leftButton->Clicked.Subscribe(this, &Carousel::MoveLeft);
  if (rightButton) rightButton->Clicked.Subscribe(this, &Carousel::MoveRight);
  RequestFrames();
}

void Carousel::OnFrame() {
  if (!isInitialized) return;
  Arrange();
  UpdateSelection();
}

void Carousel::Initialize(const std::vector<QQuickItem*>& newBanners) {
  banners.assign(newBanners.begin(), newBanners.end());
  // The former selection is kept if it still fits. The inner max keeps the upper bound at 0 for an
  // empty list, as std::clamp needs bounds in order.
  selectedItemIndex = std::clamp(selectedItemIndex, 0, std::max(Count() - 1, 0));
  isInitialized = Count() > 1;
  // Done before the early return, so that an empty list also clears the old marks.
  if (showIndicator) indicatorManager->Initialize(Count());
  if (banners.empty()) return;

  LayOut();
  SnapToCenter(true);
  if (showIndicator) UpdateSelection();
  ShowSelection();
  if (startFromFirstItem || startFromLastItem)
    MoveTo(startFromFirstItem ? banners.front() : banners.back(), true);
}

void Carousel::Stop() {
  isInitialized = false;
  banners.clear();
}

void Carousel::MoveTo(QQuickItem* banner, bool instantly) {
  if (!instantly) return Slide(-OffsetOf(banner), moveToNextItemDuration);
  Shift(-OffsetOf(banner));
  Arrange();
}

void Carousel::MoveLeft() {
  // The row goes right to bring the left neighbour to the middle.
  if (isInitialized && CanMoveLeft()) Slide(distanceBetweenItems, moveToNextItemDuration);
}

void Carousel::MoveRight() {
  if (isInitialized && CanMoveRight()) Slide(-distanceBetweenItems, moveToNextItemDuration);
}

double Carousel::OffsetOf(const Ref<QQuickItem>& banner) const {
  return MiddleOf(*banner).x() - MiddleOf(*center).x();
}

int Carousel::ClosestIndex() const {
  const auto distance = [this](const auto& banner) { return std::abs(OffsetOf(banner)); };
  // On a tie the banner that comes first in the list wins.
  return static_cast<int>(std::ranges::min_element(banners, {}, distance) - banners.begin());
}

void Carousel::OnDrag(double distance) {
  if (isInitialized) Shift(distance);
}

void Carousel::OnDragEnd() {
  if (isInitialized) SnapToCenter(false);
}

void Carousel::LayOut() {
  const int middle = Count() / 2;
  for (int i = 0; i < Count(); ++i) {
    // With four banners 650 apart, `middle` is 2 and the centres land at -1300, -650, 0 and 650.
    const QPointF place = MiddleOf(*center) + QPointF(distanceBetweenItems * (i - middle), 0);
    banners[i]->setPosition(banners[i]->position() + place - MiddleOf(*banners[i]));
  }
  // The borders lie one place beyond the outer banners: -1950 and 1300 for those four, with 2600
  // as the length of a wrap.
  leftborderX = OffsetOf(banners.front()) - distanceBetweenItems;
  rightborderX = OffsetOf(banners.back()) + distanceBetweenItems;
  differenceToMoveItems = Count() * distanceBetweenItems;
}

void Carousel::SnapToCenter(bool instantly) {
  // A step still under way would otherwise go on and add itself to the snap.
  for (const auto& banner : banners) Tweens::KillAll(banner);
  if (instantly) return MoveTo(ClosestItemToCenter(), true);
  Slide(-OffsetOf(ClosestItemToCenter()), snapToCenterDuration);
}

void Carousel::Shift(double distance) {
  for (const auto& banner : banners) banner->setX(banner->x() + distance);
}

void Carousel::Slide(double distance, double seconds) {
  for (const auto& banner : banners) {
    CarouselTweenShortcuts::BlendableAnchoredPosition(this, banner, distance, 0, seconds);
  }
}

void Carousel::Arrange() {
  for (const auto& banner : banners) {
    // After one step to the left the first of four banners stands at -1950 and wraps to 650, the
    // place that the last one has just left.
    if (infiniteScroll && OffsetOf(banner) <= leftborderX + borderTolerance) {
      banner->setX(banner->x() + differenceToMoveItems);
    } else if (infiniteScroll && OffsetOf(banner) >= rightborderX - borderTolerance) {
      banner->setX(banner->x() - differenceToMoveItems);
    }
    // Measured again, since the banner may have wrapped to the other side.
    const double offset = OffsetOf(banner);
    behaviour->ApplyBehaviour(banner, 1 - std::abs(offset) / distanceBetweenItems, offset > 0);
  }
}

void Carousel::UpdateSelection() {
  const int index = ClosestIndex();
  // The exchange stores the new index and returns the old one, so the event is raised only for a
  // change.
  if (std::exchange(selectedItemIndex, index) == index) return;
  ShowSelection();
  OnSelectedIndexChanged.Raise(index);
}

void Carousel::ShowSelection() {
  if (showIndicator) indicatorManager->SelectIndicator(selectedItemIndex);
  if (!leftButton || !rightButton) return;
  leftButton->setVisible(CanMoveLeft());
  rightButton->setVisible(CanMoveRight());
}
