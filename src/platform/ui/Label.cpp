#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace {

constexpr double lineSpacing = 1.45;
constexpr double smallestShrink = 0.55;
constexpr double unlimited = 1e6;

// Where on one axis the text sits: 0 at the start, 1 at the end.
double Side(int align, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
  return (align & start) ? 0 : (align & end) ? 1 : 0.5;
}

QPainterPath GlyphShapes(const QTextLayout& layout) {
  QPainterPath shapes;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const auto glyphs = run.glyphIndexes();
    const auto places = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      shapes.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(places[i]));
    }
  }
  return shapes;
}

}  // namespace

Label::Label(QQuickItem* parent) : Drawn(parent) {
  for (const auto changed :
       {&Label::textChanged, &Label::fontSizeChanged, &Label::weightChanged, &Label::alignChanged,
        &Label::wrapChanged, &Label::reversedGroupsChanged, &Label::colorSpansChanged}) {
    connect(this, changed, this, &Label::Measure);
  }
  for (const auto changed : {&Label::colorChanged, &Label::outlineChanged}) {
    connect(this, changed, this, &Label::Repaint);
  }
}

void Label::componentComplete() {
  Drawn::componentComplete();
  Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  Drawn::geometryChange(now, before);
  if (!isComponentComplete() || now.size() == before.size()) return;
  if (wrap && now.width() != before.width())
    setImplicitHeight(LayOut(display.text, fontSize, width()).height());
}

void Label::Measure() {
  if (!isComponentComplete()) return;
  display = DisplayText::From(text, reversedGroups, colorSpans);
  naturalSize = LayOut(display.text, fontSize, unlimited);
  setImplicitWidth(naturalSize.width());
  setImplicitHeight((wrap ? LayOut(display.text, fontSize, width()) : naturalSize).height());
  Repaint();
}

void Label::FitIntoItem() {
  QSizeF used;
  if (wrap) {
    for (double shrink = 1; shrink >= smallestShrink; shrink -= 0.05) {
      used = LayOut(display.text, fontSize * shrink, width());
      if (used.height() <= height() + 1) break;
    }
  } else {
    const double shrink = std::clamp(width() / std::max(naturalSize.width(), 1.0), smallestShrink, 1.0);
    used = LayOut(display.text, fontSize * shrink, unlimited);
    if (used.width() > width() + 2) {
      const QString cut = QFontMetricsF(layout.font()).elidedText(display.text, Qt::ElideRight, width());
      used = LayOut(cut, fontSize * shrink, unlimited);
    }
  }
  textRect = {{(width() - used.width()) * Side(align, Qt::AlignLeft, Qt::AlignRight),
               (height() - used.height()) * Side(align, Qt::AlignTop, Qt::AlignBottom)},
              used};
}

QSizeF Label::LayOut(const QString& shown, double pixelSize, double lineWidth) {
  QFont font(fontFamily);
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setWeight(static_cast<QFont::Weight>(*weight));
  font.setHintingPreference(QFont::PreferNoHinting);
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

double Label::OutlineWidth() const {
  return outline->alpha() > 0 && color->lightnessF() > 0.5 ? std::min(fontSize * 0.17, 14.0) : 0;
}

QRectF Label::PaintedRect() {
  FitIntoItem();
  const double margin = fontSize * 0.25;
  return text->isEmpty() ? QRectF() : textRect.marginsAdded({margin, margin, margin, margin});
}

void Label::Paint(QPainter& painter) {
  painter.translate(textRect.topLeft());
  if (const double stroke = OutlineWidth(); stroke > 0) {
    // Outlined once and filled twice: the outline is most of a label's cost.
    QPainterPathStroker stroker(QPen(*outline, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPainterPath rim = stroker.createStroke(GlyphShapes(layout));
    painter.fillPath(rim.translated(0, stroke * 0.4), *outline);
    painter.fillPath(rim, *outline);
  }
  QList<QTextLayout::FormatRange> colored;
  for (const auto& span : display.spans) {
    colored.append({span.start, span.length, {}});
    colored.last().format.setForeground(span.color);
  }
  painter.setPen(*color);
  layout.draw(&painter, {}, colored);
}
