/*
 * Lays out text, fits it into its item and paints it, over a rim when the text is light. A change
 * of wording, font size or wrapping runs Measure, which sets the implicit size and asks for a
 * repaint; at painting time PaintedRect fits the text and Paint draws the result. They work on one
 * QTextLayout that holds whatever LayOut was last given, so Paint depends on PaintedRect having
 * just run. Rims are stamped from an atlas that labels share.
 */
#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "platform/runtime/Shared.h"

namespace {

// A line is this many times as high as its font size: text of 40 pixels stands in a line of 58.
constexpr double lineSpacing = 1.45;
constexpr double smallestShrink = 0.55;
constexpr double unlimited = 1e6;

// Where on one axis the text sits: 0 at the start, 1 at the end.
double Side(int align, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
  return (align & start) ? 0 : (align & end) ? 1 : 0.5;
}

// The stroke straddles the outline, so half its width shows outside the glyph; the text, painted
// later, lies over the inner half.
QPainterPath RimShape(const QRawFont& font, quint32 glyph, double stroke) {
  QPainterPathStroker stroker(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  return stroker.createStroke(font.pathForGlyph(glyph));
}

// Glyph outlines, filled once as coverage and packed side by side into one picture. Most labels draw glyphs
// that an earlier one outlined already, and filling an outline costs far more than stamping it. One picture,
// begun afresh when full, keeps their memory fixed.
class RimAtlas {
 public:
  // Where a glyph's rim lies in the atlas, and where it lies against the glyph's whole pixel.
  struct Rim {
    QRect place;
    QPoint offset;
  };

  static constexpr int side = 2048;

  RimAtlas() { atlas.fill(Qt::transparent); }

  const QImage& Image() const { return atlas; }

  // None for a rim too large for the atlas.
  std::optional<Rim> Find(const QRawFont& font, quint32 glyph, double stroke, QSizeF scale, QPointF phase) {
    // Names what shapes the coverage. Colour is left out, so one entry serves outlines of
    // different colours.
    const QString key = QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(font.familyName())
                            .arg(font.weight())
                            .arg(font.pixelSize())
                            .arg(glyph)
                            .arg(stroke)
                            .arg(scale.width())
                            .arg(scale.height())
                            .arg(phase.x())
                            .arg(phase.y());
    if (const auto kept = rims.constFind(key); kept != rims.constEnd()) return *kept;

    // Scaled before it is moved, as the phase counts in pixels.
    const QPainterPath shape = QTransform::fromScale(scale.width(), scale.height())
                                   .map(RimShape(font, glyph, stroke))
                                   .translated(phase);
    const QRect bounds = shape.boundingRect().toAlignedRect();
    // Turned away before Reserve, which would otherwise clear the atlas and still find no room.
    if (bounds.width() >= side || bounds.height() >= side) return std::nullopt;
    const Rim rim{Reserve(bounds.size()), bounds.topLeft()};
    QPainter painter(&atlas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rim.place);
    // Brings the corner of the bounds onto the reserved place: from (-3, -20) to (100, 50) is a
    // shift of (103, 70).
    painter.translate(rim.place.topLeft() - bounds.topLeft());
    painter.fillPath(shape, Qt::black);
    painter.end();
    // Entered after Reserve, which may have emptied the table.
    rims.insert(key, rim);
    return rim;
  }

 private:
  // Rows of rims, top to bottom, with a pixel between any two.
  QRect Reserve(QSize size) {
    if (row.x() + size.width() >= side) row = {0, row.y() + rowHeight};
    // Pixels and table are cleared together, or old entries would point at places that hold other
    // rims.
    if (row.y() + size.height() >= side) {
      atlas.fill(Qt::transparent);
      rims.clear();
      row = {};
    }
    // Even an empty rim moves x on by one, so 0 marks a row just begun.
    if (row.x() == 0) rowHeight = 0;
    const QRect place(row, size);
    row.rx() += size.width() + 1;
    rowHeight = std::max(rowHeight, size.height() + 1);
    return place;
  }

  QImage atlas{side, side, QImage::Format_Alpha8};
  QHash<QString, Rim> rims;
  QPoint row;
  int rowHeight = 0;
};

// Half a pixel is as near as a rim need lie to its glyph.
constexpr double rimPlaces = 2;

// The layout's outline in pixels, in the colour given.
QImage Outlined(const QTextLayout& layout, double stroke, const QColor& color, const QTransform& toPixels,
                QSize pixels) {
  QImage outlined(pixels, QImage::Format_ARGB32_Premultiplied);
  outlined.fill(Qt::transparent);
  QPainter painter(&outlined);
  painter.setRenderHint(QPainter::Antialiasing);
  auto& atlas = Shared<RimAtlas>();
  // Read from the diagonal alone, so the transform may scale and shift but not rotate.
  const QSizeF scale(toPixels.m11(), toPixels.m22());
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const auto glyphs = run.glyphIndexes();
    const auto places = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QPointF place = toPixels.map(places[i]);
      // At x = 10.3 a glyph has the whole pixel 10 and the phase 0.5; at 10.8 its phase is 1. So
      // few phases let glyphs recur in the atlas. Rounding down, not towards zero, keeps the phase
      // from going negative left of 0.
      const QPoint whole(static_cast<int>(std::floor(place.x())), static_cast<int>(std::floor(place.y())));
      const QPointF phase = QPointF(std::round((place.x() - whole.x()) * rimPlaces),
                                    std::round((place.y() - whole.y()) * rimPlaces)) /
                            rimPlaces;
      if (const auto rim = atlas.Find(run.rawFont(), glyphs[i], stroke, scale, phase)) {
        // A space has none, and an empty part would stand for the whole atlas.
        if (!rim->place.isEmpty()) painter.drawImage(whole + rim->offset, atlas.Image(), rim->place);
      } else {
        painter.fillPath(toPixels.map(RimShape(run.rawFont(), glyphs[i], stroke).translated(places[i])),
                         Qt::black);
      }
    }
  }
  // The coverage, coloured.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  // Colouring all rims in one go keeps a translucent outline even where neighbours overlap.
  painter.fillRect(outlined.rect(), color);
  return outlined;
}

}  // namespace

Label::Label(QQuickItem* parent) : Drawn(parent) {
  // These alter the text or its layout. The emphasis is a colour, but it goes into the display
  // text that Measure builds.
  for (const auto changed : {&Label::textChanged, &Label::fontSizeChanged, &Label::weightChanged,
                             &Label::alignChanged, &Label::wrapChanged, &Label::reversedGroupsChanged,
                             &Label::colorSpansChanged, &Label::emphasisChanged}) {
    connect(this, changed, this, &Label::Measure);
  }
  for (const auto changed : {&Label::colorChanged, &Label::outlineChanged}) {
    connect(this, changed, this, &Label::Repaint);
  }
}

void Label::componentComplete() {
  // Comes first, since Measure does nothing until the item is complete.
  Drawn::componentComplete();
  Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  Drawn::geometryChange(now, before);
  if (!isComponentComplete() || now.size() == before.size()) return;
  // Setting the height may lead back here, but with the width unchanged, which ends it.
  if (wrap && now.width() != before.width())
    setImplicitHeight(LayOut(display.text, fontSize, width()).height());
}

void Label::Measure() {
  if (!isComponentComplete()) return;
  display = DisplayText::From(text, reversedGroups, colorSpans, emphasis);
  naturalSize = LayOut(display.text, fontSize, unlimited);
  // Set before the height, because wrapping uses width(), which may follow the implicit width.
  setImplicitWidth(naturalSize.width());
  setImplicitHeight((wrap ? LayOut(display.text, fontSize, width()) : naturalSize).height());
  Repaint();
}

// Leaves the fitted lines in the layout and their place in textRect. Wrapped text is shrunk by
// trial, because its line breaks move with the size.
void Label::FitIntoItem() {
  QSizeF used;
  if (wrap) {
    for (double shrink = 1; shrink >= smallestShrink; shrink -= 0.05) {
      used = LayOut(display.text, fontSize * shrink, width());
      if (used.height() <= height() + 1) break;
    }
    cut = used.height() > height() + 1;
  } else {
    // One division is enough for unwrapped text: 400 wide in a room of 300 gives 0.75, while 800
    // gives 0.375 and is held at 0.55.
    const double shrink = std::clamp(width() / std::max(naturalSize.width(), 1.0), smallestShrink, 1.0);
    used = LayOut(display.text, fontSize * shrink, unlimited);
    cut = used.width() > width() + 2;
    if (cut) {
      // The layout still has the shrunk font, so the text is shortened at the size it will be
      // shown in.
      const QString shortened =
          QFontMetricsF(layout.font()).elidedText(display.text, Qt::ElideRight, width());
      used = LayOut(shortened, fontSize * shrink, unlimited);
    }
  }
  // Shares out the room left over. Text of height 58 centred in 40 starts at -9, so it overflows
  // equally on both sides.
  textRect = {{(width() - used.width()) * Side(align, Qt::AlignLeft, Qt::AlignRight),
               (height() - used.height()) * Side(align, Qt::AlignTop, Qt::AlignBottom)},
              used};
}

bool Label::TextFits() {
  FitIntoItem();
  return !cut;
}

// Replaces the layout's contents and returns their size. It needs the direction that Measure put
// into the display text.
QSizeF Label::LayOut(const QString& shown, double pixelSize, double lineWidth) {
  QFont font(fontFamily);
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setWeight(static_cast<QFont::Weight>(*weight));
  font.setHintingPreference(QFont::PreferNoHinting);
  // Lines stay at the left, even in right-to-left text; the loop below aligns them, once the
  // widest is known.
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(display.direction);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setText(shown);
  layout.setFont(font);
  layout.setTextOption(option);

  const double lineHeight = font.pixelSize() * lineSpacing;
  double widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Even an item without width gives a line as much room as its font size.
    line.setLineWidth(std::max(lineWidth, pixelSize));
    widest = std::max(widest, std::ceil(line.naturalTextWidth()));
  }
  layout.endLayout();
  for (int i = 0; i < layout.lineCount(); ++i) {
    QTextLine line = layout.lineAt(i);
    line.setPosition({(widest - line.naturalTextWidth()) * Side(align, Qt::AlignLeft, Qt::AlignRight),
                      lineHeight * i + (lineHeight - line.height()) / 2});
  }
  return {widest, lineHeight * layout.lineCount()};
}

// Zero unless the text is light and the outline visible. A font size of 40 gives 6.8; beyond about
// 82 the limit of 14 holds.
double Label::OutlineWidth() const {
  return outline->alpha() > 0 && color->lightnessF() > 0.5 ? std::min(fontSize * 0.17, 14.0) : 0;
}

QRectF Label::PaintedRect() {
  FitIntoItem();
  // Leaves room for the rim: at font size 40 it reaches 3.4 out and drops 2.72 more, within a
  // margin of 10.
  const double margin = fontSize * 0.25;
  return text->isEmpty() ? QRectF() : textRect.marginsAdded({margin, margin, margin, margin});
}

void Label::Paint(QPainter& painter) {
  painter.translate(textRect.topLeft());
  if (const double stroke = OutlineWidth(); stroke > 0) {
    // Stamped twice, below and in place.
    const QTransform toPixels = painter.transform();
    const QImage rim =
        Outlined(layout, stroke, *outline, toPixels, {painter.device()->width(), painter.device()->height()});
    // The difference of two mapped points drops the shift and keeps the scale.
    const QPointF drop = toPixels.map(QPointF(0, stroke * 0.4)) - toPixels.map(QPointF());
    painter.save();
    painter.resetTransform();
    painter.drawImage(drop.toPoint(), rim);
    painter.drawImage(QPoint(), rim);
    painter.restore();
  }
  QList<QTextLayout::FormatRange> colored;
  for (const auto& span : display.spans) {
    colored.append({span.start, span.length, {}});
    colored.last().format.setForeground(span.color);
  }
  painter.setPen(*color);
  layout.draw(&painter, {}, colored);
}
