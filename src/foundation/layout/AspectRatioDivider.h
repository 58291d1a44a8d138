#pragma once

#include "platform/runtime/Component.h"

// Splits a box into a square picture and a text area beside or below it. Both are children of the box.
class AspectRatioDivider : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class TextPlace { Right, Bottom };
  Q_ENUM(TextPlace)

  // As a share of the picture's side.
  VALUE(double, gap, 0)
  OPTIONAL_REF(QQuickItem, boxRect)
  OPTIONAL_REF(QQuickItem, imageRect)
  OPTIONAL_REF(QQuickItem, textRect)
  VALUE(TextPlace, textPlace, TextPlace::Right)
  // Fits once more at the end of the frame.
  VALUE(bool, dirty, true)

  void RightTextFitter();
  void BottomTextFitter();

 protected:
  void OnCreated() override { RequestLateFrames(); }
  void OnLateFrame() override;
  void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

 private:
  void Fit();
  void Divide(double side, QPointF textCorner);
};
