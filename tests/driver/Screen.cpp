/*
 * Finds items in the live scene by path and judges whether a player could see or tap them.
 * CollectActive is the walk beneath names, texts and the list: it goes depth first, parents before
 * children, and skips invisible subtrees. Active resolves a path step by step from the canvas, and
 * Find narrows the result with ShownRect and Cover. Nothing is cached, so each answer holds only
 * until the scene changes.
 */
#include "Screen.h"

#include "platform/runtime/Layers.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerArea.h"

namespace {

void CollectActive(const QQuickItem* root, std::vector<QQuickItem*>& items) {
  const auto visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    items.push_back(item);
    CollectActive(item, items);
  };
  const QList<QQuickItem*> children = root->childItems();
  // A lifted item is reached through its placeholder.
  if (children.size() == 1 && Layers::HomeParent(children[0]) != root) return;
  for (QQuickItem* child : children) visit(child);
  // Only a childless item is asked for a lifted one, which is then visited as if it were still in
  // its place.
  if (QQuickItem* lifted = children.isEmpty() ? Layers::LiftedFrom(root) : nullptr) visit(lifted);
}

std::vector<QQuickItem*> ActiveBelow(const QQuickItem* root) {
  std::vector<QQuickItem*> items;
  CollectActive(root, items);
  return items;
}

QList<QQuickItem*> Named(const QList<QQuickItem*>& roots, const QString& step) {
  const QString name = step.section('#', 0, 0);
  QList<QQuickItem*> found;
  for (QQuickItem* root : roots) {
    for (QQuickItem* item : ActiveBelow(root)) {
      // Roots can lie inside each other, so the same item may be met twice; it is kept once.
      if (item->objectName() == name && !found.contains(item)) found.append(item);
    }
  }
  if (!step.contains('#')) return found;
  // Sorts by row, then column. Rounding to whole pixels keeps tiny differences in height from
  // breaking up a row.
  std::ranges::stable_sort(found, {}, [](const QQuickItem* item) {
    return std::pair(qRound(Space::Center(item).y()), qRound(Space::Center(item).x()));
  });
  // The index counts from 0. One past the end gives an empty list, not an error.
  return found.mid(step.section('#', 1).toInt(), 1);
}

}  // namespace

QList<QQuickItem*> Screen::Active(const QString& name) {
  QList<QQuickItem*> items{&Stage::Current().Canvas()};
  for (const QString& step : name.split('/')) items = Named(items, step);
  return items;
}

QQuickItem* Screen::Find(const QString& name) {
  QList<QQuickItem*> items = Active(name);
  items.removeIf([](const QQuickItem* item) { return ShownRect(item).isEmpty(); });
  const auto uncovered = std::ranges::find_if(items, [](const QQuickItem* item) { return !Cover(item); });
  // When all are covered the last one is returned. For an empty list the index is -1, for which
  // value gives null.
  return uncovered != items.end() ? *uncovered : items.value(items.size() - 1);
}

QRectF Screen::ShownRect(const QQuickItem* item) {
  QRectF shown = Space::Bounds(item);
  double opacity = 1;
  for (const QQuickItem* above = item; above; above = above->parentItem()) {
    // Opacities multiply down the tree: 0.5 inside 0.5 shows at 0.25. At 0.01 or less the item
    // counts as unseen.
    opacity *= above->opacity();
    if (above->clip()) shown &= Space::Bounds(above);
  }
  return item->isVisible() && opacity > 0.01 ? shown : QRectF();
}

QQuickItem* Screen::Cover(const QQuickItem* item) {
  QQuickItem* top = PointerArea::Hits(ShownRect(item).center()).value(0);
  const bool takesTaps = item->acceptedMouseButtons() != Qt::NoButton;
  // Nothing is hit here. An item that wants taps then cannot get them, and the canvas is named as
  // its cover; a mere display item has no cover.
  if (!top) return takesTaps ? &Stage::Current().Canvas() : nullptr;
  // A hit on the item or on something inside it is fine. So is one on an ancestor if the item
  // takes no taps, such as a label within a button.
  return top == item || item->isAncestorOf(top) || (!takesTaps && top->isAncestorOf(item)) ? nullptr : top;
}

QString Screen::TextOf(QQuickItem* item) {
  if (const QString own = item->property("text").toString(); !own.isEmpty()) return own;
  QStringList texts;
  for (QQuickItem* part : ActiveBelow(item)) {
    if (const auto* label = qobject_cast<Label*>(part); label && !label->text->isEmpty())
      texts << label->text;
  }
  return texts.join(' ');
}

QString Screen::Describe(const QQuickItem* item) {
  QStringList names;
  // Follows home parents, so a lifted item is described by where it belongs.
  for (const QQuickItem* above = item; above; above = Layers::HomeParent(above)) {
    if (!above->objectName().isEmpty()) names.prepend(above->objectName());
  }
  if (item->objectName().isEmpty()) names << QString("(%1)").arg(item->metaObject()->className());
  return names.join('/');
}

QString Screen::List() {
  QString lines;
  for (QQuickItem* item : ActiveBelow(&Stage::Current().Canvas())) {
    if (item->objectName().isEmpty() || ShownRect(item).isEmpty()) continue;
    lines += (Describe(item) + '\t' + item->property("text").toString().simplified()).trimmed() + '\n';
  }
  return lines;
}
