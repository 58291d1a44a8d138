#include "platform/ui/Drawn.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSaveFile>
#include <QThreadPool>
#include <ctime>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/DataFolder.h"

namespace {

struct PictureCache : QCache<QString, QImage> {
  PictureCache() : QCache(12 << 20) {}
};

// At the screen's own density a picture is drawn pixel for pixel, which is the cheapest way to draw it again
// each time something moves over it.
QSize PixelSize(QSizeF size) {
  constexpr double longestSide = 8192;
  const double density =
      std::min(Stage::Current().PixelScale(), longestSide / std::max(size.width(), size.height()));
  return (size * density).toSize().expandedTo({1, 1});
}

// Processor time, so that a busy machine does not make a frame paint less.
double ProcessorMillis() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Pictures that are slow to paint are kept in the data folder, so that the next launch shows them sooner.
// Only the latest few are kept.
namespace Kept {

constexpr int most = 8;
const QString folder = "pictures";

QString FileName(const QString& key) {
  return folder + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex() + ".argb";
}

std::optional<QImage> Read(const QString& key, QSize pixels) {
  QFile file(DataFolder::Path(FileName(key)));
  const qint64 size = qint64(pixels.width()) * pixels.height() * 4;
  if (file.size() != size || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Straight into the picture: it is large.
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.sizeInBytes() != size || file.read(reinterpret_cast<char*>(image.bits()), size) != size)
    return std::nullopt;
  return image;
}

// Off the frame: a file of some megabytes takes a while to reach the disk.
void Write(const QString& key, const QImage& image) {
  const QString folder = DataFolder::Path(Kept::folder);
  const QString path = DataFolder::Path(FileName(key));
  QThreadPool::globalInstance()->start([folder, path, image] {
    // Not the data folder itself: a temporary one may be gone by now.
    QDir().mkdir(folder);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
                             image.sizeInBytes();
    // Kept or not, the picture is painted.
    if (!written || !file.commit()) return;
    const QFileInfoList all = QDir(folder).entryInfoList({"*.argb"}, QDir::Files, QDir::Time);
    for (const QFileInfo& old : all.mid(most)) QFile::remove(old.filePath());
  });
}

}  // namespace Kept

// A picture without a see-through pixel hides what lies under it, which the renderer then leaves undrawn.
QImage MarkOpaque(QImage image) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied) return image;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
      return image;
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

double Distance(const QRectF& view, const QRectF& area) {
  const double across = std::max({0.0, view.left() - area.right(), area.left() - view.right()});
  const double down = std::max({0.0, view.top() - area.bottom(), area.top() - view.bottom()});
  return std::hypot(across, down);
}

}  // namespace

// The items that wait to be painted, in the order they began to wait, which is mostly the tree's.
class PaintQueue : public QObject, public Owner {
 public:
  PaintQueue() {
    QQuickWindow& window = Stage::Current().Window();
    FrameLoop::Starting.Subscribe(this, [this] {
      if (!steppedAt) steppedAt = ProcessorMillis();
    });
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &PaintQueue::PaintWaiting,
            Qt::DirectConnection);
    connect(
        &window, &QQuickWindow::afterRendering, this,
        [this] {
          lastDrawingMillis = ProcessorMillis() - paintedAt;
          steppedAt.reset();
        },
        Qt::DirectConnection);
  }
  ~PaintQueue() override {
    for (Drawn* item : items) item->queued.reset();
  }

  void Add(Drawn& item) {
    if (item.queued) return;
    item.queued = next++;
    items.push_back(&item);
  }

  void Remove(Drawn& item) {
    if (std::exchange(item.queued, std::nullopt)) std::erase(items, &item);
  }

 private:
  void PaintWaiting() {
    QQuickWindow& window = Stage::Current().Window();
    const QRectF view({}, window.size());
    std::vector<std::pair<double, Drawn*>> shown;
    for (Drawn* item : items) {
      if (item->window() == &window && item->isVisible())
        shown.emplace_back(Distance(view, item->mapRectToScene(item->boundingRect())), item);
    }
    std::ranges::sort(shown, [](const auto& a, const auto& b) {
      return std::pair(a.first, *a.second->queued) < std::pair(b.first, *b.second->queued);
    });

    const bool budgeted = Stage::Current().DrawingFrame();
    // The frame's logic came first, and what follows the painting, fresh pictures and all, is likely to take
    // as long as it did last time.
    const double start = steppedAt.value_or(ProcessorMillis()) - lastDrawingMillis;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (budgeted && i > 0 && ProcessorMillis() - start >= Drawn::frameBudgetMillis) {
        window.update();
        break;
      }
      shown[i].second->PaintNow();
    }
    paintedAt = ProcessorMillis();
  }

  std::vector<Drawn*> items;
  qint64 next = 0;
  // When this frame's logic began and its painting ended, and how long the last frame took from there to a
  // drawn window.
  std::optional<double> steppedAt;
  double paintedAt = 0;
  double lastDrawingMillis = 0;
};

Drawn::Drawn(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  Stage::Current().Resized.Subscribe(this, &Drawn::Repaint);
  Shared<PaintQueue>().Add(*this);
}

Drawn::~Drawn() {
  if (queued) Shared<PaintQueue>().Remove(*this);
}

void Drawn::Repaint() {
  Shared<PaintQueue>().Add(*this);
  update();
}

void Drawn::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Repaint();
}

void Drawn::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && queued) update();
  // Leaving a window took the picture with it.
  if (change == ItemSceneChange && data.window && std::exchange(hasPicture, false)) Repaint();
}

void Drawn::PaintNow() {
  Shared<PaintQueue>().Remove(*this);
  const QRectF area = PaintedRect();
  fresh.emplace(area.isEmpty() ? QImage() : Render(area), area);
  update();
}

QSGNode* Drawn::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
  if (!fresh) {
    // Hidden and out of date, it need not hold on to its picture.
    if (queued && !isVisible()) {
      delete previous;
      previous = nullptr;
    }
    // The scene graph let go of the picture.
    if (!previous && hasPicture && !queued) Repaint();
    hasPicture = previous;
    return previous;
  }
  const auto [image, area] = *std::exchange(fresh, std::nullopt);
  delete previous;
  hasPicture = !image.isNull();
  if (!hasPicture) return nullptr;

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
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
  QString keptKey = KeepingKey();
  if (!keptKey.isEmpty()) {
    keptKey += QString(" %1x%2 %3 %4 %5 %6")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .arg(area.x())
                   .arg(area.y())
                   .arg(area.width())
                   .arg(area.height());
    if (std::optional<QImage> kept = Kept::Read(keptKey, pixels)) {
      QImage image = MarkOpaque(std::move(*kept));
      if (!key.isEmpty()) cache.insert(key, new QImage(image), image.sizeInBytes());
      return image;
    }
  }

  const double start = ProcessorMillis();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
  painter.translate(-area.topLeft());
  Paint(painter);
  painter.end();
  image = MarkOpaque(std::move(image));
  if (!keptKey.isEmpty() && ProcessorMillis() - start >= keptPaintMillis) Kept::Write(keptKey, image);
  if (!key.isEmpty()) cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}
