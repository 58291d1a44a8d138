/*
 * Plays the sound, burst and flying label of a round's multiplier, leaving each label to destroy
 * itself when its flight ends.
 */
#include "dice/score/RoundItemMultiplierEffect.h"

#include "app/sound/SoundManager.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/Label.h"

void RoundItemMultiplierEffect::MoveUp(int multiplier) {
  SoundManager::PlaySingleClip("roundMultiplier");
  auto* label = Instantiate<Label>(multiplierTextTemplate, this, {{"text", QString("%1x").arg(multiplier)}});
  Space::SetCenter(label, Space::Center(this));
  // The label is centred on this item first, then changes parent in place, so it still starts from
  // the cell.
  if (scrollViewHolder) ReparentInPlace(label, scrollViewHolder);
  label->setScale(0);

  Tweens::Scale(this, label, 1, textEffectDuration).Ease(QEasingCurve::OutElastic);
  Tweens::Fade(this, label, 0, fadeDuration).Ease(QEasingCurve::InQuart);
  // This tween ends the label's life, so a fade longer than textEffectDuration would be cut off.
  Tweens::MoveBy(this, label, {0, -moveYAmount}, textEffectDuration).OnComplete([label] { Destroy(label); });
  multiplierEffect->Play();
}
