/*
 * Turns mouse events into presses, drags and taps, with places in the canvas's coordinates. A
 * gesture lasts as long as lastPlace has a value: Press sets it and EndGesture takes it away. An
 * area that steals horizontal drags also watches its children's events and takes over once a drag
 * runs sideways. Hits and Lands find what lies under a place.
 */
#include "platform/ui/PointerArea.h"

#include "platform/runtime/Layers.h"
#include "platform/runtime/Stage.h"

namespace {

constexpr double dragThreshold = 20;

// The cast is unchecked, so the event must be a mouse event.
QPointF Place(const QEvent* event) {
  return Stage::Current().Canvas().mapFromScene(static_cast<const QMouseEvent*>(event)->scenePosition());
}

bool Covers(const QQuickItem* item, QPointF place) {
  return item->contains(item->mapFromItem(&Stage::Current().Canvas(), place));
}

// Parents are visited before children and lower z before higher, and each hit is put in front, so
// the topmost comes first. A hidden or disabled item rules out its whole subtree.
void CollectHits(QQuickItem* item, QPointF place, QList<QQuickItem*>& hits) {
  if (!item->isVisible() || !item->isEnabled() || (item->clip() && !Covers(item, place))) return;
  if (item->acceptedMouseButtons().testFlag(Qt::LeftButton) && Covers(item, place)) hits.prepend(item);
  // Const, or each walk would copy every list of children in the tree; mostly in order already.
  const QList<QQuickItem*> children = item->childItems();
  if (!std::ranges::is_sorted(children, {}, &QQuickItem::z)) {
    QList<QQuickItem*> sorted = children;
    std::ranges::stable_sort(sorted, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(sorted)) CollectHits(child, place, hits);
    return;
  }
  for (QQuickItem* child : children) CollectHits(child, place, hits);
}

}  // namespace

PointerArea::PointerArea(QQuickItem* parent) : Component(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void PointerArea::Press(QPointF place) {
  lastPlace = place;
  dragging = false;
  down = true;
  Pressed.RaiseGuarded(place);
}

void PointerArea::MoveTo(QPointF place) {
  if (!lastPlace) return;
  down = Covers(this, place);
  if (!dragging) {
    // Until the threshold lastPlace stays at the press, so no distance is lost: from 100 to 125
    // the first Dragged carries 25.
    if ((place - *lastPlace).manhattanLength() < dragThreshold) return;
    dragging = true;
    DragBegan.RaiseGuarded(*lastPlace);
  }
  // Asked again, as a handler of DragBegan may have ended the gesture.
  if (lastPlace) Dragged.RaiseGuarded(place - *std::exchange(lastPlace, place));
}

void PointerArea::Release(QPointF place) {
  if (!lastPlace) return;
  lastPlace = place;
  EndGesture(Covers(this, place));
}

QList<QQuickItem*> PointerArea::Hits(QPointF place) {
  QList<QQuickItem*> hits;
  CollectHits(&Stage::Current().Canvas(), place, hits);
  return hits;
}

// True if the topmost hit is the item or has it among its home parents; false where nothing is
// hit.
bool PointerArea::Lands(QPointF place, const QQuickItem* item) {
  const QList<QQuickItem*> hits = Hits(place);
  for (const QQuickItem* taker = hits.value(0); taker; taker = Layers::HomeParent(taker)) {
    if (taker == item) return true;
  }
  return false;
}

void PointerArea::componentComplete() {
  setFiltersChildMouseEvents(stealsHorizontalDrags);
  Component::componentComplete();
}

void PointerArea::mousePressEvent(QMouseEvent* event) { Press(Place(event)); }

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  const QPointF moved = Place(event) - lastPlace.value_or(Place(event));
  if (stealsHorizontalDrags && !dragging) {
    // A move of (25, 10) is taken, while (25, 30) is left alone for now.
    if (std::abs(moved.x()) < std::max(dragThreshold, std::abs(moved.y()))) return;
    setKeepMouseGrab(true);
  }
  MoveTo(Place(event));
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) { Release(Place(event)); }

void PointerArea::mouseUngrabEvent() {
  // After a normal release the gesture is already over, and this does nothing.
  if (lastPlace) EndGesture(false);
}

// The child still gets the press. The gesture ends without a tap if the child is released or keeps
// the grab; once a drag begins, this area takes the grab and holds the move back.
bool PointerArea::childMouseEventFilter(QQuickItem* child, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && !lastPlace) {
    Press(Place(event));
  } else if (event->type() == QEvent::MouseButtonRelease || child->keepMouseGrab()) {
    mouseUngrabEvent();
  } else if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    mouseMoveEvent(move);
    if (dragging) move->setExclusiveGrabber(move->point(0), this);
    return dragging;
  }
  return false;
}

// Needs a running gesture. The state is cleared before the signals, so handlers find it finished.
// A drag that nobody listens to may still count as a tap.
void PointerArea::EndGesture(bool tapped) {
  const QPointF place = *std::exchange(lastPlace, std::nullopt);
  const bool dragged = std::exchange(dragging, false);
  down = false;
  setKeepMouseGrab(false);
  Released.RaiseGuarded(place);
  if (dragged) DragEnded.RaiseGuarded(place);
  if (tapped && !(dragged && Dragged.HasSubscribers())) Tapped.RaiseGuarded();
}
