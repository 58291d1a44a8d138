/*
 * Scrolls a row of items endlessly. PlaceItems lays out two more placeholders than there are
 * items, and these fix the middle, the spacing and the points where an item jumps to the other
 * end. Drags and snaps only shift all items by the same distance; each frame then wraps the strays
 * and derives every item's look from its distance to the middle. Until the placeholders exist, all
 * of this stands still.
 */
#include "foundation/banners/BannerScroll.h"

#include "foundation/utility/ItemExtensions.h"
#include "foundation/widgets/Pose.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

namespace {

constexpr double shareMovedEachFrame = 0.1;
constexpr double closeEnough = 0.1;

double WorldX(const Ref<QQuickItem>& item) { return Space::Center(&*item).x(); }

}  // namespace

void BannerScroll::AddItem(QQuickItem* item) {
  ReparentInPlace(item, contentParent);
  item->setPosition(Space::PositionFor(item, {}));
  // Kept at the same index as its item, which OnFrame relies on.
  alphaValueModifiers.emplace_back(AddComponent<AlphaValueModifier>(item));
  items.emplace_back(item);
}

void BannerScroll::PlaceItems() {
  // CreatePlaceholders reaches two places back from the middle, which takes at least four
  // placeholders and so two items.
  if (items.size() < 2) return;
  CreatePlaceholders();
  std::vector places = placeholders;
  std::ranges::sort(places, {}, WorldX);
  for (size_t i = 0; i < items.size(); ++i) {
    // The placeholders are not created from left to right, hence the sorting. Skipping the first
    // leaves one spare place at each end.
    Space::SetCenter(items[i], Space::Center(places[i + 1]));
    items[i]->setScale(places[i + 1]->scale());
  }
  SnapToMiddle();
}

void BannerScroll::OnStarted() {
  snapToLeftButton->Clicked.Subscribe(this, &BannerScroll::SnapToLeft);
  snapToRightButton->Clicked.Subscribe(this, &BannerScroll::SnapToRight);
  eventTrigger->Dragged.Subscribe(this, &BannerScroll::OnDrag);
  eventTrigger->DragEnded.Subscribe(this, &BannerScroll::SnapToMiddle);
  RequestFrames();
}

void BannerScroll::OnFrame() {
  if (!IsPlaced()) return;
  for (size_t i = 0; i < items.size(); ++i) {
    // Wrapping comes first, so that the item is shaped for the place where it will be seen.
    Wrap(items[i]);
    Shape(items[i], *alphaValueModifiers[i]);
  }
}

// Three items give five placeholders with the middle at index 2. Indices 0 and 1 stand one and two
// steps to the left, 3 and 4 one and two to the right. With an itemSize of 700 by 800, opposite
// insets of 700 and 800 shift the centre by 750 a step.
void BannerScroll::CreatePlaceholders() {
  placeholders.clear();
  const int count = static_cast<int>(items.size()) + 2;
  const int middle = count / 2;
  for (int i = 0; i < count; ++i) {
    QQuickItem* placeholder = placeholders.emplace_back(new QQuickItem(contentParent));
    placeholder->setObjectName("Placeholder");
    RectangleExtensions::StretchToParent(placeholder);
    // Those on the left count outwards from the middle too.
    const bool isLeft = i < middle;
    const QSizeF insets = itemSize * (isLeft ? i + 1 : i - middle);
    RectangleExtensions::SetLeft(placeholder, isLeft ? -insets.width() : insets.height());
    RectangleExtensions::SetRight(placeholder, isLeft ? insets.height() : -insets.width());
  }
  leftPlaceholderOuter = placeholders[middle - 1];
  leftPlaceholderInner = placeholders[middle - 2];
  middlePlaceholder = placeholders[middle];
  rightPlaceholderInner = placeholders[count - 2];
  rightPlaceholderOuter = placeholders[count - 1];
  distanceBetweenItems = std::abs(WorldX(leftPlaceholderOuter) - WorldX(leftPlaceholderInner));
}

void BannerScroll::OnDrag(QPointF movement) {
  if (!IsPlaced()) return;
  particle->Stop();
  // Stops a glide in progress, which would otherwise pull against the finger.
  CancelRoutines();
  Shift(movement.x() * dragSensitivity * Clock::FrameTime());
}

void BannerScroll::SnapToMiddle() {
  if (!IsPlaced()) return;
  const double middle = WorldX(middlePlaceholder);
  const auto distance = [middle](const auto& item) { return std::abs(WorldX(item) - middle); };
  // The signed distance of the nearest item: one that stands 200 to the right moves the strip 200
  // to the left.
  MoveItems(WorldX(std::ranges::min(items, {}, distance)) - middle);
}

// A positive amount moves the strip to the left, bringing the right-hand neighbour to the middle.
void BannerScroll::SnapBy(double amount) {
  if (!IsPlaced()) return;
  particle->Stop();
  MoveItems(amount);
}

// Covers a tenth of the remaining way each frame, so it slows towards the end: 750 goes 75, then
// 67.5, and stops after 85 frames within 0.1 of the goal. The particle plays even if there was no
// way to go.
Routine BannerScroll::MoveItems(double remaining) {
  while (std::abs(remaining) > closeEnough) {
    const double step = remaining * shareMovedEachFrame;
    Shift(-step);
    remaining -= step;
    co_await NextFrame();
  }
  particle->Play();
}

void BannerScroll::Shift(double distance) {
  for (const auto& item : items) Space::SetCenter(&*item, Space::Center(&*item) + QPointF(distance, 0));
}

// The jump is as long as the whole strip, and the overshoot is kept, so the gaps stay even. With
// three items 750 apart around 0, the left end is -1500 and the right inner place 750: an item at
// -1520 lands at 730.
void BannerScroll::Wrap(QQuickItem* item) const {
  if (const double past = WorldX(item) - WorldX(leftPlaceholderOuter); past < 0) {
    Space::SetCenter(item, Space::Center(rightPlaceholderInner) + QPointF(past, 0));
  }
  if (const double past = WorldX(item) - WorldX(rightPlaceholderOuter); past > 0) {
    Space::SetCenter(item, Space::Center(leftPlaceholderInner) + QPointF(past, 0));
  }
}

void BannerScroll::Shape(QQuickItem* item, AlphaValueModifier& alpha) const {
  const double offset = WorldX(item) - WorldX(middlePlaceholder);
  const double reach = 2 * distanceBetweenItems;
  // Falls from 1 in the middle to 0 at two steps away. One step away it is 0.5, which with the
  // default values gives a scale of 0.9 and an alpha of 0.875. The check on reach avoids dividing
  // by zero.
  const double nearness = reach > 0 ? std::max(1 - std::abs(offset) / reach, 0.0) : 0;
  Pose& pose = Pose::Of(item);
  pose.SetScale(Lerp(itemScaleDeselected, itemScaleSelected, nearness));
  item->setVisible(std::abs(offset) <= reach);
  if (!IsActiveSelf(item)) return;
  alpha.ChangeAlphaPercentage(std::lerp(itemAlphaDeselected, itemAlphaSelected, nearness));
  // Items to the right of the middle turn the opposite way, so the two sides mirror each other.
  pose.SetRotation(Lerp(itemRotationDeselected, itemRotationSelected, nearness) * (offset > 0 ? -1 : 1));
}
