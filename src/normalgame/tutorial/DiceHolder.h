#pragma once

#include "dice/board/DiceItem.h"

// Lies over one place of the tray. While it glows, its die stands above the dark and takes the tap.
class DiceHolder : public PointerArea {
  Q_OBJECT
  TEMPLATED(DiceHolder)

 public:
  Task SetDiceGlow();
  void Clicked();

  Event<> Click;

 private:
  void OnCreated() override;
  DiceItem* Die() const { return FindComponent<DiceItem>(parentItem()); }
};
