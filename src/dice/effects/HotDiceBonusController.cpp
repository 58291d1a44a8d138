/*
 * Picks the bonus for a hot dice, plays the effect and passes the amount on when the animation
 * reaches its claim moment. ShowHotDice stores the amount and whose it is, and ClaimHotDiceBonus
 * later reads both to choose the event. Until Initialize supplies a list, the bonus is 0.
 */
#include "dice/effects/HotDiceBonusController.h"

#include "app/localdata/TutorialSwitch.h"
#include "app/sound/SoundManager.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "platform/runtime/Log.h"

void HotDiceBonusController::OnCreated() {
  Animator& animator = *hotDiceEffect->animator;
  animator.OnMoment("ClaimHotDiceBonus", this, &HotDiceBonusController::ClaimHotDiceBonus);
  animator.OnMoment("PlayHotDiceBonusSFXStart", this, &HotDiceBonusController::PlayHotDiceBonusSFXStart);
  animator.OnMoment("PlayHotDiceBonusSFXFinish", this, &HotDiceBonusController::PlayHotDiceBonusSFXFinish);
}

void HotDiceBonusController::Initialize(const std::optional<std::vector<int>>& bonusList) {
  // No list counts as an empty one, so an earlier list does not linger.
  hotDiceBonusList = bonusList.value_or(std::vector<int>());
}

void HotDiceBonusController::CalculateBonus(int hotDiceCount) {
  const int last = static_cast<int>(hotDiceBonusList.size()) - 1;
  // Counts past the end get the last bonus: with 100, 200 and 300, count 0 gives 100 and count 5
  // gives 300. The empty list is handled first because std::clamp needs an upper bound no lower
  // than 0.
  hotDiceBonusAmount = last < 0 ? 0 : hotDiceBonusList[std::clamp(hotDiceCount, 0, last)];
  hotDiceBonusText->text = "+" + QString::number(hotDiceBonusAmount);
}

AnimatedEffect* HotDiceBonusController::ShowHotDice(int hotDiceCount, bool closeOnClick, bool withMessage,
                                                    bool isRivalHotDice) {
  Log::Info(QString("ShowHotDice") + (isRivalHotDice ? "True" : "False"));
  hotDiceProgressionObject->setVisible(!isRivalHotDice && !TutorialSwitch::Enabled());
  isRivalHotdice = isRivalHotDice;
  CalculateBonus(hotDiceCount);
  SoundManager::PlaySingleClip("hot_dice");
  // Comes after the owner and the amount are set, because the claim moment of this animation reads
  // them.
  hotDiceEffect->Show(closeOnClick, withMessage);
  return hotDiceEffect;
}

void HotDiceBonusController::ClaimHotDiceBonus() {
  const auto& channel = Shared<HotDiceBonusClaimEvent>();
  if (isRivalHotdice) {
    channel.RaiseRivalHotDiceBonusClaimedEvent(hotDiceBonusAmount);
  } else {
    channel.RaiseHotDiceBonusClaimedEvent(hotDiceBonusAmount);
  }
}

void HotDiceBonusController::PlayHotDiceBonusSFXStart() {
  SoundManager::PlaySingleClip("hotdiceBonusStart", 0.8);
}

void HotDiceBonusController::PlayHotDiceBonusSFXFinish() {
  SoundManager::PlaySingleClip("hotdiceBonusFinish", 0.8);
}
