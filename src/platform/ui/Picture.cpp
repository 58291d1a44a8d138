/*
 * Renders SVG drawings, fitted, stretched or tiled, and then applies grey and tint to the result.
 * A changed property asks for a repaint, and a changed address is also checked, so that a missing
 * file is reported. Painting, checking and both keys go through Path, so they agree on which file
 * is meant. Parsed drawings are kept in a shared cache.
 */
#include "platform/ui/Picture.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>

#include "platform/runtime/Shared.h"

namespace {

// Each entry costs 1, so it holds 48 drawings and then drops the least recently used.
struct DrawingCache : QCache<QString, QSvgRenderer> {
  DrawingCache() : QCache(48) {}
};

// The cache owns the drawing, and a later insertion may delete it: use the reference at once.
QSvgRenderer& Drawing(const QString& path) {
  auto& cache = Shared<DrawingCache>();
  if (!cache.contains(path)) cache.insert(path, new QSvgRenderer(path));
  return *cache.object(path);
}

void PaintTiles(QPainter& painter, QSvgRenderer& drawing, const QRectF& area) {
  const QTransform toPixels = painter.transform();
  const QSize size = toPixels.mapRect(QRectF({}, drawing.defaultSize())).size().toSize();
  QImage tile(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  {
    QPainter tilePainter(&tile);
    drawing.render(&tilePainter);
  }
  // Without the transform the tile, already in pixels, repeats without being scaled again. It is
  // put back for the tint.
  painter.resetTransform();
  painter.fillRect(toPixels.mapRect(area), tile);
  painter.setTransform(toPixels);
}

// Needs 32 bits a pixel. The grey never exceeds the largest channel, so a premultiplied pixel
// stays valid.
void Desaturate(QImage& image) {
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
  }
}

}  // namespace

Picture::Picture(QQuickItem* parent) : Drawn(parent) {
  for (const auto changed : {&Picture::artChanged, &Picture::sourceChanged}) {
    connect(this, changed, this, &Picture::CheckFile);
  }
  for (const auto changed : {&Picture::artChanged, &Picture::sourceChanged, &Picture::fillChanged,
                             &Picture::mirrorChanged, &Picture::greyChanged, &Picture::tintChanged}) {
    connect(this, changed, this, &Picture::Repaint);
  }
}

QUrl Picture::ArtUrl(const QString& art) {
  return art.isEmpty() ? QUrl() : QUrl("qrc:/assets/art/" + art + ".svg");
}

void Picture::Paint(QPainter& painter) {
  QSvgRenderer& drawing = Drawing(Path());
  if (!drawing.isValid()) return;
  const QRectF area({}, size());
  // Maps x to width - x: in an item 100 wide, 10 becomes 90.
  if (mirror) painter.setTransform(QTransform(-1, 0, 0, 1, width(), 0), true);

  if (fill == Fill::Tile) {
    PaintTiles(painter, drawing, area);
  } else {
    const auto aspect = fill == Fill::Fit     ? Qt::KeepAspectRatio
                        : fill == Fill::Cover ? Qt::KeepAspectRatioByExpanding
                                              : Qt::IgnoreAspectRatio;
    // A square drawing in an item of 200 by 100 becomes 100 by 100 at x = 50 with Fit, and 200 by
    // 200 at y = -50 with Cover.
    QRectF target({}, drawing.viewBoxF().size().scaled(size(), aspect));
    target.moveCenter(area.center());
    drawing.render(&painter, target);
  }

  // Works on the whole image, so the painter must be painting on a QImage. The tint comes after it
  // and keeps its colour.
  if (grey) Desaturate(*static_cast<QImage*>(painter.device()));
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(area, *tint);
}

QRectF Picture::PaintedRect() { return Path().isEmpty() ? QRectF() : Drawn::PaintedRect(); }

// Holds what Paint depends on besides the size; a new property that alters the picture belongs
// here too.
QString Picture::SharingKey() const {
  return Path() +
         QString(" %1 %2 %3 %4").arg(static_cast<int>(*fill)).arg(*mirror).arg(*grey).arg(tint->rgba());
}

QString Picture::KeepingKey() const {
  // Small pictures paint quickly enough; a large one is named by its drawing's content, which a new build or
  // download may change. What paints more than its drawing, and so shares nothing, is not kept either.
  constexpr double largeArea = 400 * 400;
  const QString shared = SharingKey();
  if (width() * height() < largeArea || shared.isEmpty()) return {};
  QFile file(Path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return shared + ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

// The source wins over the art. A URL that is neither local nor a resource gives an empty path.
QString Picture::Path() const {
  return QQmlFile::urlToLocalFileOrQrc(source->isEmpty() ? ArtUrl(art) : *source);
}

void Picture::CheckFile() const {
  if (const QString path = Path(); !path.isEmpty() && !QFile::exists(path))
    Errors::Report("no picture " + path);
}
