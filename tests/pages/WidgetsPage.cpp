/*
 * Fills the widget page when it starts, with five banners, a price and a running countdown, and
 * lets the button send coins to the purse.
 */
#include "WidgetsPage.h"

#include "foundation/currency/CurrencyAnimator.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"

void WidgetsPage::OnStarted() {
  std::vector<QQuickItem*> banners;
  for (int i = 0; i < 5; ++i)
    banners.push_back(Instantiate(bannerTemplate, carousel->Content(), {{"index", i}}));
  carousel->Initialize(banners);

  priceText->text = Statics::PriceText(1250000, "تومان");
  // Subscribed before the timer starts, so that no tick is missed.
  timer->SecondChange.Subscribe(this, [this](int seconds) {
    countdownText->text = "زمان باقی‌مانده: " + Statics::SecToStringWithDetail(seconds);
  });
  timer->StartTimer(2 * 3600 + 35 * 60);
  collectButton->Clicked.Subscribe(this, &WidgetsPage::Collect);
}

void WidgetsPage::Collect() {
  // One press sends 8 coins, and the last callback adds them one at a time.
  CurrencyAnimator::SpawnAndAnimateCurrencies(
      this, coinTemplate, Space::Center(collectButton), 8, this, purse, {}, [this] { purse->Show(); },
      [this](int) { coins = coins + 1; });
}
