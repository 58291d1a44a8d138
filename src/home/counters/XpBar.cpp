/*
 * Redraws the whole bar from a total XP figure.
 */
#include "home/counters/XpBar.h"

#include "app/levels/LevelManager.h"
#include "app/player/User.h"
#include "platform/runtime/Shared.h"

void XpBar::OnStarted() { Show(Shared<User>().Item(ResourceType::xp)); }

void XpBar::Show(int xp) {
  const LevelPtr level = LevelManager::GetLevelByXp(xp);
  // The level's xp is the total at its end: with 250 XP, an end of 300 and a span of 100, 50 is
  // earned. The sum is 64-bit to avoid int overflow.
  const qint64 earned = qint64{xp} + level->xpToNextLevel - level->xp;
  userLevelText->text = QString::number(level->id);
  currentXPText->text = QString::number(earned);
  targetXPText->text = QString::number(level->xpToNextLevel);
  // The floor of 1 prevents division by zero.
  slider->SetValue(static_cast<double>(earned) / std::max(level->xpToNextLevel, 1));

  const LevelPtr next = LevelManager::GetNextLevel(level);
  resourceItem->setVisible(next != nullptr);
  if (next) resourceItem->Initialize(next->resourceList);
}
