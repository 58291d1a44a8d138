#pragma once

#include <QColor>
#include <QUrl>

#include "platform/ui/Drawn.h"

// An SVG picture, built in or downloaded. It has no size of its own: give it one.
class Picture : public Drawn {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Fill { Fit, Cover, Stretch, Tile };
  Q_ENUM(Fill)

  // A built-in picture by name: "icons/close" is assets/art/icons/close.svg.
  STATE(QString, art, {})
  // A downloaded file. It is shown instead of `art` while it is set.
  STATE(QUrl, source, {})
  STATE(Fill, fill, Fill::Fit)
  STATE(bool, mirror, false)
  STATE(bool, grey, false)
  // Painted over the picture's shape, as strongly as it is opaque.
  STATE(QColor, tint, Qt::transparent)

  explicit Picture(QQuickItem* parent = nullptr);

  static QUrl ArtUrl(const QString& art);

 protected:
  void Paint(QPainter& painter) override;
  QRectF PaintedRect() override;
  QString SharingKey() const override;
  QString KeepingKey() const override;

 private:
  QString Path() const;
  void CheckFile() const;
};
