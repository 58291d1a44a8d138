#pragma once

#include <QQuickItem>

#include "platform/runtime/Owner.h"
#include "platform/runtime/Properties.h"

class QPainter;

// An item that is painted once, at the window's resolution, and then shown as a picture. That looks the
// same on every renderer and leaves a frame little to do.
class Drawn : public QQuickItem, public Owner {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit Drawn(QQuickItem* parent = nullptr);

 protected:
  // In the item's own coordinates.
  virtual void Paint(QPainter& painter) = 0;
  // Asked just before Paint: what it will cover; it may reach past the item.
  virtual QRectF PaintedRect() { return {{}, size()}; }
  // Items of equal size with the same key share one picture; an empty key shares nothing.
  virtual QString SharingKey() const { return {}; }

  void Repaint();
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QImage Render(const QRectF& area);

  bool stale = true;
};
