#pragma once

#include <QImage>
#include <QQuickItem>
#include <optional>

#include "platform/runtime/Owner.h"
#include "platform/runtime/Properties.h"

class QPainter;

// An item that is painted once, at the window's resolution, and then shown as a picture. That looks the
// same on every renderer and leaves a frame little to do.
//
// A frame paints only as much as its budget allows, nearest to the view first, and leaves the rest to the
// frames after it; until then an item shows its previous picture, if it has one. A grab paints everything.
class Drawn : public QQuickItem, public Owner {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // The processor time that one frame may spend on its logic, painting and drawing the window together. The
  // first item always paints.
  static inline double frameBudgetMillis = 6;
  // A picture slower to paint than this is kept in the data folder for the next launch, if it has a keeping
  // key.
  static inline double keptPaintMillis = 8;

  explicit Drawn(QQuickItem* parent = nullptr);
  ~Drawn() override;

 protected:
  // In the item's own coordinates.
  virtual void Paint(QPainter& painter) = 0;
  // Asked just before Paint: what it will cover; it may reach past the item.
  virtual QRectF PaintedRect() { return {{}, size()}; }
  // Items of equal size with the same key share one picture; an empty key shares nothing.
  virtual QString SharingKey() const { return {}; }
  // Names the picture, content and all, for keeping it between launches when it is slow to paint; an empty
  // key keeps nothing.
  virtual QString KeepingKey() const { return {}; }

  void Repaint();
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  friend class PaintQueue;

  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void PaintNow();
  QImage Render(const QRectF& area);

  // Its place in the queue of items to paint, or none.
  std::optional<qint64> queued;
  // Painted, and not yet shown.
  std::optional<std::pair<QImage, QRectF>> fresh;
  bool hasPicture = false;
};
