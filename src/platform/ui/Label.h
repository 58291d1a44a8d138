#pragma once

#include <QColor>
#include <QTextLayout>

#include "platform/ui/DisplayText.h"
#include "platform/ui/Drawn.h"

// All text on screen. It is plain text, whatever it looks like. Given too little room it shrinks, and
// then is cut short; a light colour gets a dark outline.
class Label : public Drawn {
  Q_OBJECT
  TEMPLATED(Label)

 public:
  STATE(QString, text, {})
  STATE(QColor, color, Qt::white)
  STATE(QColor, outline, Qt::transparent)
  STATE(double, fontSize, 40)
  STATE(int, weight, QFont::Bold)
  // Qt.AlignRight, Qt.AlignTop and so on; centred on an axis that it leaves out.
  STATE(int, align, 0)
  STATE(bool, wrap, false)
  // The text holds numbers written last group first: a price ("000,250,1") or a pair ("10/3" for 3 of 10).
  STATE(bool, reversedGroups, false)
  // Honours <em>…</em> and <color=#rrggbb>…</color>. For our own texts only.
  STATE(bool, colorSpans, false)
  STATE(QColor, emphasis, {})
  VALUE(QString, fontFamily, {})

  explicit Label(QQuickItem* parent = nullptr);

  // Lays the text out in the room that it has now. False when even shrunk it must be cut short.
  bool TextFits();

 private:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Paint(QPainter& painter) override;
  QRectF PaintedRect() override;

  void Measure();
  void FitIntoItem();
  QSizeF LayOut(const QString& shown, double pixelSize, double lineWidth);
  double OutlineWidth() const;

  DisplayText display;
  QTextLayout layout;
  QSizeF naturalSize;
  QRectF textRect;
  bool cut = false;
};
