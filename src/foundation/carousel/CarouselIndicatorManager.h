#pragma once

#include <QQmlComponent>

#include "foundation/carousel/CarouselIndicator.h"

// The row of marks that tells which banner is in the middle.
class CarouselIndicatorManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQmlComponent, indicatorTemplate)
  REF(QQuickItem, indicatorParent)
  VALUE(bool, hideIndicatorIfOnlyOneItem, true)

  void Initialize(int count);
  void SpawnIndicators(int count);
  void ClearIndicators();
  void SelectIndicator(int index);

 private:
  std::vector<Ref<CarouselIndicator>> indicators;
};
