#include "platform/ui/Drawn.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/runtime/Shared.h"
#include "platform/runtime/Stage.h"

namespace {

struct PictureCache : QCache<QString, QImage> {
  PictureCache() : QCache(12 << 20) {}
};

QSize PixelSize(QSizeF size) {
  constexpr double smallArea = 400 * 400;
  constexpr double longestSide = 8192;
  double density = Stage::Current().PixelScale();
  // Small things are often enlarged or lie between pixels; spare resolution keeps them sharp.
  if (size.width() * size.height() < smallArea) density = std::max(density, std::min(density * 2, 1.5));
  density = std::min(density, longestSide / std::max(size.width(), size.height()));
  return (size * density).toSize().expandedTo({1, 1});
}

}  // namespace

Drawn::Drawn(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  Stage::Current().Resized.Subscribe(this, &Drawn::Repaint);
}

void Drawn::Repaint() {
  stale = true;
  update();
}

void Drawn::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Repaint();
}

void Drawn::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && stale) update();
}

QSGNode* Drawn::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
  if (previous && !stale) return previous;
  delete previous;
  stale = !isVisible();
  const QRectF area = stale ? QRectF() : PaintedRect();
  if (area.isEmpty()) return nullptr;

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(Render(area)));
  node->setOwnsTexture(true);
  node->setSourceRect({{}, node->texture()->textureSize()});
  node->setFiltering(QSGTexture::Linear);
  node->setRect(area);
  return node;
}

QImage Drawn::Render(const QRectF& area) {
  const QSize pixels = PixelSize(area.size());
  QString key = SharingKey();
  if (!key.isEmpty()) key += QString(" %1x%2").arg(pixels.width()).arg(pixels.height());
  auto& cache = Shared<PictureCache>();
  if (const QImage* shared = cache.object(key)) return *shared;

  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
  painter.translate(-area.topLeft());
  Paint(painter);
  painter.end();
  if (!key.isEmpty()) cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}
