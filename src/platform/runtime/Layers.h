#pragma once

#include "platform/runtime/Component.h"

// A part of a template that is drawn, and takes taps, in a named layer instead of in its parent's place.
class Layered : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // From the bottom up. Tumbik holds what stands over a darkened scene but under the dialogs.
  enum class Layer { Scene, Tumbik, Dialog, Effects, Curtain, Toast };
  Q_ENUM(Layer)

  VALUE(Layer, sortingLayer, Layer::Scene)
  VALUE(int, sortingOrder, 0)

 protected:
  void OnCreated() override;
};

using Layer = Layered::Layer;

namespace Layers {

// The item goes on following its old parent's place, visibility and life; it cannot anchor to a sibling.
// Lifting it again changes its layer.
void Lift(QQuickItem* item, Layer layer, int order = 0);
// Puts a lifted item back; nothing for any other.
void Drop(QQuickItem* item);

// The lifted item whose place `item` holds, if any.
QQuickItem* LiftedFrom(const QQuickItem* item);
// The item's parent as its template has it, lifted or not.
QQuickItem* HomeParent(const QQuickItem* item);

}  // namespace Layers
