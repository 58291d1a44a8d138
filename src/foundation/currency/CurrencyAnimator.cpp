/*
 * Scatters currency icons around a point and flies them into a target. A burst ends in a callback,
 * which for the combined functions starts AnimateAll; that staggers one Animate per icon, and each
 * landing reports its hit before the icon is put away and the target punched. Tweens and timers
 * belong to one shared owner and so outlast the caller, while the callbacks stay bound to the
 * caller.
 */
#include "foundation/currency/CurrencyAnimator.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Tweens.h"

namespace CurrencyAnimator {

namespace {

// Owns every flight, so that no icon is left hanging in the air when its caller goes.
struct Flights : Owner {};

const Owner* AllFlights() { return &Shared<Flights>(); }

// Safe to call when it is empty and when its caller is gone.
template <class Signature>
std::function<Signature> Weakly(const Owner* caller, std::function<Signature> callback) {
  // Calling an empty std::function throws, so a function that does nothing takes its place.
  if (!callback) return [](const auto&...) {};
  return caller->Bind(std::move(callback));
}

// The target and options are taken by value because the coroutine still uses them after its first
// wait, when the arguments of the call may be gone.
Task Punch(const Owner& owner, Ref<QQuickItem> target, CurrencyAnimationOptions options) {
  const double seconds = options.targetScaleDuration;
  co_await Tweens::Scale(&owner, target, options.targetEndScale, seconds).Ease(options.currencyEase);
  Tweens::Scale(&owner, target, 1, seconds).Ease(options.currencyEase);
}

void Land(const Ref<QQuickItem>& icon, const Ref<QQuickItem>& target,
          const CurrencyAnimationOptions& options) {
  // Either item may have gone during the flight, so both are tested.
  if (icon && options.destroyCurrencyAfterAnimation) Destroy(icon);
  if (icon) icon->setVisible(false);
  if (target && options.scaleTargetAfterAnimation) Punch(*AllFlights(), target, options);
}

Spawned FlyAfterBurst(const Owner* caller, const Ref<QQuickItem>& target, const Options& options,
                      Completion completion, Hit hit) {
  // Captured by value, since this runs only after the burst.
  return [target, options, completion = Weakly(caller, std::move(completion)),
          hit = Weakly(caller, std::move(hit))](const Icons& icons) {
    // Both callbacks are already bound to the real caller, which may be gone by now, so the shared
    // owner takes its place.
    AnimateAll(AllFlights(), icons, target, options, completion, hit);
  };
}

}  // namespace

CurrencyAnimationOptions GetOptions(const Options& options) {
  // The default scales icons on spawn, whereas options built by hand do not unless they say so.
  return options.value_or(CurrencyAnimationOptions::Default());
}

void Animate(const Owner* caller, QQuickItem* icon, QQuickItem* target, const Options& options,
             double startDelay, Completion completion) {
  const CurrencyAnimationOptions chosen = GetOptions(options);
  const double seconds = chosen.currencyDuration;
  if (IsAlive(icon)) {
    // Without a live target the icon shrinks where it is.
    const QPointF end = Space::Center(IsAlive(target) ? target : icon);
    Tweens::MoveCenter(AllFlights(), icon, end, seconds).Ease(QEasingCurve::InBack).Delay(startDelay);
    Tweens::Scale(AllFlights(), icon, chosen.currencyEndScale, seconds)
        .Ease(QEasingCurve::InBack)
        .Delay(startDelay);
  }
  // Apart from the icon's tweens, so that a counter hears of every hit even when an icon is lost.
  Tweens::DelayedCall(
      AllFlights(), startDelay + seconds,
      [icon = Ref(icon), target = Ref(target), chosen, landed = Weakly(caller, std::move(completion))] {
        // Reported first, while the icon has not yet been hidden or destroyed.
        landed();
        Land(icon, target, chosen);
      });
}

void AnimateAll(const Owner* caller, const Icons& icons, QQuickItem* target, const Options& options,
                const Completion& completion, const Hit& hit) {
  const int count = static_cast<int>(icons.size());
  const double spacing = GetOptions(options).delayBetweenCurrencies;
  for (int i = 0; i < count; ++i) {
    // With the default spacing of 0.1 and flight of 0.65 seconds, the first icon lands at 0.75 and
    // the third at 0.95.
    Animate(caller, icons[i], target, options, spacing * (i + 1),
            [i, count, hit = Weakly(caller, hit), completion = Weakly(caller, completion)] {
              hit(i);
              // The last icon also starts last, so its hit closes the series. With no icons there
              // is neither a hit nor a completion.
              if (i == count - 1) completion();
            });
  }
}

Icons SpawnCurrencies(const Owner* caller, QQmlComponent* currencyTemplate, QPointF position, int amount,
                      QQuickItem* parent, const Options& options, Spawned spawned) {
  const CurrencyAnimationOptions chosen = GetOptions(options);
  Icons icons;
  for (int i = 0; i < amount; ++i) {
    icons.emplace_back(Instantiate(currencyTemplate, parent));
    if (chosen.scaleOnSpawn) icons.back()->setScale(chosen.spawnStartScale);
  }
  SpawnCurrenciesFromPool(caller, icons, position, chosen, std::move(spawned));
  return icons;
}

void SpawnCurrenciesFromPool(const Owner* caller, const Icons& icons, QPointF position,
                             const Options& options, Spawned spawned) {
  // No timer is started for an empty list, so `spawned` is not called.
  if (icons.empty()) return;
  const CurrencyAnimationOptions chosen = GetOptions(options);
  const double seconds = chosen.spawnAnimationDuration;
  for (const Ref<QQuickItem>& icon : icons) {
    // An icon from a pool may still be hidden from its last landing.
    icon->setVisible(true);
    Space::SetCenter(icon, position);
    // A random point of the unit sphere, flattened by dropping z, so with a radius of 250 no icon
    // ends farther than that from the position.
    const QPointF offset = Random::InsideUnitSphere().toPointF() * chosen.spawnRadius;
    Tweens::MoveCenter(AllFlights(), icon, position + offset, seconds).Ease(chosen.spawnEase);
    if (chosen.scaleOnSpawn)
      Tweens::Scale(AllFlights(), icon, chosen.spawnEndScale, seconds).Ease(chosen.spawnEase);
  }
  Tweens::DelayedCall(AllFlights(), seconds, [icons, spawned = Weakly(caller, std::move(spawned))] {
    spawned(icons);
  }).Unscaled();
}

void SpawnAndAnimateCurrencies(const Owner* caller, QQmlComponent* currencyTemplate, QPointF position,
                               int amount, QQuickItem* parent, QQuickItem* target, const Options& options,
                               Completion completion, Hit hit) {
  // The burst is given the shared owner as its caller, so that the flight still follows if the
  // real caller goes in the meantime; only that caller's own callbacks depend on it.
  SpawnCurrencies(AllFlights(), currencyTemplate, position, amount, parent, options,
                  FlyAfterBurst(caller, target, options, std::move(completion), std::move(hit)));
}

void SpawnFromPoolAndAnimateCurrencies(const Owner* caller, const Icons& icons, QPointF position,
                                       QQuickItem* target, const Options& options, Completion completion,
                                       Hit hit) {
  SpawnCurrenciesFromPool(AllFlights(), icons, position, options,
                          FlyAfterBurst(caller, target, options, std::move(completion), std::move(hit)));
}

}  // namespace CurrencyAnimator
