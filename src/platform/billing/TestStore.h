#pragma once

#include <QHash>
#include <functional>
#include <optional>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

// What stands in for an app store on the desktop. It takes no money, and keeps each purchase on disk until
// it is consumed.
class TestStore : public Owner {
 public:
  struct Receipt {
    QString sku;
    QString token;
    QString payload;
  };

  static constexpr auto cancelled = "User canceled";

  // Persian digits in groups of three, then the currency.
  static QString PriceText(qint64 amount, const QString& currency);

  // In toman; none for a product that it does not sell.
  std::optional<int> Price(const QString& sku) const;
  std::vector<Receipt> Held() const;
  void Consume(const QString& token);

  // Asks the player. None when they decline.
  Async<std::optional<Receipt>> Buy(QString sku, QString payload);
  void Answer(bool pay);

  // With the SKU.
  Event<QString> Asked;

  // The store has no product list of its own: it charges what the game lists, unless `prices` differs.
  std::function<std::optional<int>(const QString& sku)> listedPrice;
  QHash<QString, int> prices;
  // How long a connection takes.
  double latency = 0;

 private:
  std::optional<Promise<bool>> question;
};
