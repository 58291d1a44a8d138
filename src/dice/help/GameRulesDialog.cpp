/*
 * Scrolls the rules with a tween whose progress is inverted, because vertical position 1 is the
 * top.
 */
#include "dice/help/GameRulesDialog.h"

#include "foundation/tween/Tween.h"

void GameRulesDialog::ScrollOverally() {
  const auto scroll = [this](double progress) { scrollContent->SetVerticalPosition(1 - progress); };
  Tween::Create(scrollContent, 0, 1, scroll, 2).Ease(EaseType::QuadInOut);
}
