/*
 * Drives one power-up button through two separate matters: whether it is enabled, and what a use
 * would take. Initialize sets the prices and the player, and from then on each change of the
 * player's resources runs UpdateUI, which shows unlimited time or hands over to ShowStockOrPrice.
 * A click is answered with OnClick or the shop; this class charges nothing itself.
 */
#include "dice/powerups/PowerUp.h"

#include "app/dialogs/ToastMessageManager.h"
#include "app/localdata/TutorialSwitch.h"
#include "dice/powerups/PowerUpPayment.h"
#include "foundation/utility/Statics.h"

void PowerUp::OnCreated() {
  // Must be read before SetEnable below paints the holder in the disabled colour.
  originalColor = powerUpHolder->color;
  button->Clicked.Subscribe(this, &PowerUp::Clicked);
  disabledButton->Clicked.Subscribe(this, &PowerUp::DisableClicked);
  timer->SecondChange.Subscribe(
      this, [this](int seconds) { timerText->text = Statics::SecToStringWithDetail(seconds); });
  timer->Finish.Subscribe(this, &PowerUp::ShowStockOrPrice);
  SetEnable(false);
}

void PowerUp::Initialize(User& player, const Game::PriceOptions& prices, ResourceType unlimitedPowerup) {
  // Goes first because it sets powerUpType, without which InUseResource finds nothing. It also
  // leaves the button disabled until SetEnable(true) is called.
  InitializeDefault(prices);
  user = &player;
  unlimitedPowerUpType = unlimitedPowerup;
  user->ResourceChanged.Resubscribe(this, &PowerUp::OnResourceChanged);
  UpdateUI();
}

void PowerUp::InitializeDefault(const Game::PriceOptions& prices) {
  resourceLists = prices;
  powerUpType = PowerUpPayment::ItemType(prices);
  // Each price is wrapped in a list of its own so that ItemType can judge it by its first item.
  // The first gem price found is the one displayed; other kinds are never shown as a price.
  const auto gemPrice = std::ranges::find_if(
      prices, [](const auto& price) { return PowerUpPayment::ItemType({price}) == ResourceType::gem; });
  hasGemPrice = gemPrice != prices.end();
  if (hasGemPrice) resourceItem->Initialize(*gemPrice, false);
  SetEnable(false);
  ShowStockOrPrice();
}

void PowerUp::SetEnable(bool enable) {
  enable = enable && powerUpType;
  button->setVisible(enable);
  // Exactly one of the two buttons is visible, so a click on a disabled power-up still lands and
  // gets its message.
  disabledButton->setVisible(!enable);
  powerUpHolder->color = enable ? originalColor : disabledColor;
}

void PowerUp::UpdateUI() {
  // An empty result also differs from the unlimited type, so a missing player or price leads to
  // the stock or price view.
  if (InUseResource() != unlimitedPowerUpType) return ShowStockOrPrice();
  countHolder->setVisible(false);
  priceHolder->setVisible(false);
  timerHolder->setVisible(true);
  unlimitedHolder->setVisible(true);
  SetIcon(ResourcePicture(unlimitedPowerUpType));
  timer->StartTimer(PowerUpPayment::SecondsLeft(*user, unlimitedPowerUpType));
}

std::optional<ResourceType> PowerUp::InUseResource() const {
  if (!user || !powerUpType) return std::nullopt;
  return PowerUpPayment::InUse(*user, unlimitedPowerUpType, *powerUpType, 1);
}

void PowerUp::ShowStockOrPrice() {
  // Without a player the stock counts as 0, which shows the gem price if there is one. A stock of
  // 3 shows "3" and hides the price; no stock and no gem price hide both.
  const int stock = user && powerUpType ? user->Item(*powerUpType) : 0;
  timerHolder->setVisible(false);
  unlimitedHolder->setVisible(false);
  countText->text = QString::number(stock);
  countHolder->setVisible(stock > 0);
  priceHolder->setVisible(stock <= 0 && hasGemPrice);
  if (powerUpType) SetIcon(ResourcePicture(*powerUpType));
}

void PowerUp::Clicked() {
  // These cases raise no price, meaning a free use. The test for a missing player also guards the
  // calls on it that follow.
  if (TutorialSwitch::Enabled() || !user || user->HasUnlimitedResource(unlimitedPowerUpType)) {
    OnClick.Raise(nullptr);
  } else if (const auto price = PowerUpPayment::FirstAffordable(*user, resourceLists)) {
    OnClick.Raise(price);
  } else {
    PowerUpPayment::OpenShop();
  }
}

void PowerUp::DisableClicked() { ToastMessageManager::Show("الان نمی توانید از این آیتم استفاده کنید!"); }

void PowerUp::SetIcon(const QUrl& sprite) {
  buttonIcon->source = sprite;
  disabledIcon->source = sprite;
}
