#pragma once

#include "app/games/Game.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "foundation/time/TickTimer.h"
#include "platform/ui/Burst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Plate.h"

// A power-up's button. It shows what a use would take: unlimited time, an item from the stock, or a price.
class PowerUp : public Component {
  Q_OBJECT
  TEMPLATED(PowerUp)

 public:
  REF(Button, button)
  REF(Button, disabledButton)
  REF(Picture, buttonIcon)
  REF(Picture, disabledIcon)
  REF(ResourceItem, resourceItem)
  REF(Burst, particle)
  REF(Label, countText)
  REF(QQuickItem, countHolder)
  REF(QQuickItem, priceHolder)
  REF(QQuickItem, timerHolder)
  REF(Label, timerText)
  REF(QQuickItem, unlimitedHolder)
  REF(TickTimer, timer)
  REF(Plate, powerUpHolder)
  VALUE(QColor, disabledColor, QColor::fromRgbF(0.82F, 0.82F, 0.82F))

  void Initialize(User& player, const Game::PriceOptions& prices, ResourceType unlimitedPowerup);
  // The tutorial's form, which has no player to charge.
  void InitializeDefault(const Game::PriceOptions& prices);

  // A power-up without a price stays disabled.
  void SetEnable(bool enable);
  void UpdateUI();
  void Clicked();
  void DisableClicked();
  void PlayEffect() { particle->Play(); }
  void StopEffect() { particle->Stop(); }
  void SetIcon(const QUrl& sprite);

  // With the price to pay; none when the use is free.
  Event<ResourceListPtr> OnClick;

 private:
  void OnCreated() override;
  void OnResourceChanged() { UpdateUI(); }
  std::optional<ResourceType> InUseResource() const;
  void ShowStockOrPrice();

  User* user = nullptr;
  Game::PriceOptions resourceLists;
  std::optional<ResourceType> powerUpType;
  ResourceType unlimitedPowerUpType = {};
  bool hasGemPrice = false;
  QColor originalColor;
};
