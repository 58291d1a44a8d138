/*
 * Rebuilds the row of marks from a template for each new count, and selects one by deselecting all
 * of them first.
 */
#include "foundation/carousel/CarouselIndicatorManager.h"

#include "platform/runtime/Templates.h"

void CarouselIndicatorManager::Initialize(int count) {
  ClearIndicators();
  indicatorParent->setVisible(count >= 2 || !hideIndicatorIfOnlyOneItem);
  SpawnIndicators(count);
}

void CarouselIndicatorManager::SpawnIndicators(int count) {
  for (int i = 0; i < count; ++i) {
    indicators.emplace_back(Instantiate<CarouselIndicator>(indicatorTemplate, indicatorParent));
  }
}

void CarouselIndicatorManager::ClearIndicators() {
  // The list is emptied before the first mark is destroyed.
  for (const auto& indicator : std::exchange(indicators, {})) Destroy(indicator);
}

void CarouselIndicatorManager::SelectIndicator(int index) {
  for (const auto& indicator : indicators) indicator->Deselect();
  // An index without a mark throws, by then with all marks deselected.
  indicators.at(index)->Select();
}
