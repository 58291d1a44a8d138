/*
 * Follows the bomb of the box's current layer and shows its icon, fuse and blast. Initialize
 * gathers the bombs of all layers and SetLayer picks one and listens to it. Its update starts the
 * explode animation, whose StartExplode moment then stops the fuse and reports the blast.
 */
#include "dicegrid/board/BombController.h"

#include "app/analytics/AnalyticManager.h"
#include "app/sound/SoundManager.h"

void BombController::Initialize(const std::vector<RuleModifierPtr>& ruleModifiers) {
  for (const RuleModifierPtr& modifier : ruleModifiers) {
    if (auto bomb = std::dynamic_pointer_cast<Bomb>(modifier)) bombs.push_back(std::move(bomb));
  }
}

void BombController::SetLayer(int layerIndex) {
  // Unsubscribing from the old layer's bomb keeps its later updates from setting off this
  // animation.
  if (currentBomb) currentBomb->Updated.Unsubscribe(this);
  const auto found = std::ranges::find(bombs, layerIndex, &Bomb::layer);
  // Only a borrowed pointer: the list of bombs keeps the object alive. A layer without a bomb
  // gives null, which hides the icon.
  currentBomb = found == bombs.end() ? nullptr : found->get();
  UpdateUI();
  if (currentBomb) currentBomb->Updated.Subscribe(this, &BombController::OnBombUpdated);
}

void BombController::UpdateUI() {
  bombObject->setVisible(currentBomb && !currentBomb->used);
  SetSelectedMode(false);
}

void BombController::SetSelectedMode(bool selected) {
  bombIcon->art = selected ? selectSprite : highlighted ? highlightSprite : normalSprite;
}

void BombController::Highlight(bool highlight) {
  highlighted = highlight;
  // A selected icon keeps its art; the stored flag takes effect once the selection ends.
  if (bombIcon->art != selectSprite) SetSelectedMode(false);
}

void BombController::ActivateWickEffect(bool activate) {
  sparkParticle->setVisible(activate);
  // All bombs share the one loop, so only the one that lit it may put it out.
  if (std::exchange(burning, activate) == activate) return;
  activate ? SoundManager::PlayClipLoop(wickClip) : SoundManager::StopClipLoop(wickClip);
}

void BombController::OnBombUpdated(Bomb* bomb) {
  animator->SetTrigger("explode");
  sparkParticle->setVisible(true);
  BombExploding.Raise(bomb);
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "BombExplosion"});
}

void BombController::StartExplode() {
  ActivateWickEffect(false);
  SoundManager::PlaySingleClip(explodeClip);
  BombExploded.Raise(currentBomb);
}
