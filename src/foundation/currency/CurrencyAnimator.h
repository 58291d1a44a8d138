#pragma once

#include <QQmlComponent>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/currency/CurrencyAnimationOptions.h"
#include "platform/runtime/Items.h"

// Won currency springs up at a place on the canvas and flies, icon by icon, into a counter.
// The callbacks end with `caller`; the icons finish their flight whatever has been destroyed meanwhile.
// No icons, no callbacks.
namespace CurrencyAnimator {

using Icons = std::vector<Ref<QQuickItem>>;
using Options = std::optional<CurrencyAnimationOptions>;
using Completion = std::function<void()>;
using Hit = std::function<void(int index)>;
using Spawned = std::function<void(const Icons&)>;

CurrencyAnimationOptions GetOptions(const Options& options);

// Flies to where the target is now, and punches it on landing.
void Animate(const Owner* caller, QQuickItem* icon, QQuickItem* target, const Options& options = {},
             double startDelay = 0, Completion completion = {});
void AnimateAll(const Owner* caller, const Icons& icons, QQuickItem* target, const Options& options = {},
                const Completion& completion = {}, const Hit& hit = {});

// `spawned` is called when the burst is over.
Icons SpawnCurrencies(const Owner* caller, QQmlComponent* currencyTemplate, QPointF position, int amount,
                      QQuickItem* parent, const Options& options = {}, Spawned spawned = {});
void SpawnCurrenciesFromPool(const Owner* caller, const Icons& icons, QPointF position,
                             const Options& options = {}, Spawned spawned = {});

void SpawnAndAnimateCurrencies(const Owner* caller, QQmlComponent* currencyTemplate, QPointF position,
                               int amount, QQuickItem* parent, QQuickItem* target,
                               const Options& options = {}, Completion completion = {}, Hit hit = {});
void SpawnFromPoolAndAnimateCurrencies(const Owner* caller, const Icons& icons, QPointF position,
                                       QQuickItem* target, const Options& options = {},
                                       Completion completion = {}, Hit hit = {});

}  // namespace CurrencyAnimator
