/*
 * Plays the end page's animation of dice going into the piggy bank. Initialize decides whether
 * there is a share to show, resets the animator and starts Fill. Fill is a coroutine that waits
 * for the page, then chooses the full or the not-full animation and lets dice fly only for the
 * latter. The sounds of the animator's own moments are connected once, in OnCreated.
 */
#include "shop/piggy/MiniPiggyEndGameController.h"

#include "app/sound/SoundManager.h"
#include "foundation/currency/CurrencyAnimator.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Wait.h"
#include "shop/piggy/UserPiggy.h"

void MiniPiggyEndGameController::OnCreated() {
  animator->OnMoment("OnPiggyInSFX", this, [] { SoundManager::PlaySingleClip("PiggyInEndPage"); });
  animator->OnMoment("OnCurrencyHitFullPiggySFX", this,
                     [] { SoundManager::PlaySingleClip("DiceInFullPiggy"); });
}

void MiniPiggyEndGameController::Initialize(int reward) {
  // Comes first, so that a Fill still waiting from an earlier call does not run on beside the new
  // one.
  CancelPending();
  share = reward;
  // Needs a positive reward, a known piggy and the feature unlocked; a reward of 0 hides the
  // widget.
  const bool hasShare = reward > 0 && Shared<UserPiggyData>().Value() && IsPiggyUnlocked();
  setVisible(hasShare);
  // Both flags are cleared, because Fill sets just one of them and the other could remain from an
  // earlier showing.
  animator->SetBool("notFull", false);
  animator->SetBool("Full", false);
  if (hasShare) Fill();
}

Routine MiniPiggyEndGameController::Fill() {
  // The page counts its score and shows its rewards first.
  co_await Wait(4);
  // Another player's login meanwhile forgets the piggy that the share was for.
  const UserPiggyPtr piggy = Shared<UserPiggyData>().Value();
  if (!piggy) {
    setVisible(false);
    co_return;
  }
  // Read after the wait, so the animation follows the piggy's state at this moment, not at the
  // call of Initialize.
  const bool isFull = piggy->IsFull();
  animator->SetBool(isFull ? "Full" : "notFull", true);
  // A full piggy gets its animation alone, with no dice spawned.
  if (isFull) co_return;

  co_await Wait(0.5);
  const CurrencyAnimationOptions options{.spawnRadius = 90, .scaleOnSpawn = true};
  // What flies is this game's share, not the piggy's total.
  CurrencyAnimator::SpawnAndAnimateCurrencies(this, diceTween, Space::Center(diceSpawnParent), share,
                                              diceTarget, diceTarget, options, {}, [this](int) {
                                                SoundManager::PlaySingleClip("DiceInNotFullPiggy");
                                                animator->SetTrigger("CurrencyHit");
                                              });
}
