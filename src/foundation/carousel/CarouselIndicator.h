/*
 * Gives a mark two looks behind one interface: one kind toggles a pair of items, the other swaps
 * the source of a single image. Each call sets the look outright, so it can be repeated, as
 * happens when all marks are deselected before one is selected.
 */
#pragma once

#include <QUrl>

#include "platform/runtime/Component.h"

// One banner's mark in the row under a carousel.
class CarouselIndicator : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

class CarouselIndicatorWithObjectActivation : public CarouselIndicator {
  Q_OBJECT
  TEMPLATED(CarouselIndicatorWithObjectActivation)

 public:
  REF(QQuickItem, selectedObject)
  REF(QQuickItem, deselectedObject)

  void Select() override { Show(true); }
  void Deselect() override { Show(false); }

 private:
  void Show(bool selected) {
    selectedObject->setVisible(selected);
    deselectedObject->setVisible(!selected);
  }
};

class CarouselIndicatorWithSpriteSwap : public CarouselIndicator {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Written to by property name, so it has to be an item with a `source`, such as an Image.
  REF(QQuickItem, image)
  VALUE(QUrl, selectedSprite, {})
  VALUE(QUrl, deselectedSprite, {})

  void Select() override { image->setProperty("source", selectedSprite); }
  void Deselect() override { image->setProperty("source", deselectedSprite); }
};
