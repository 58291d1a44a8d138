#pragma once

#include <QString>
#include <memory>

// A product as the store describes it.
struct ShopSkuData {
  QString sku;
  int price = 0;
  QString title;
  QString description;
};

// What the purchase manager knows of a thing for sale.
class IShopItem {
 public:
  virtual ~IShopItem() = default;

  virtual int Id() const = 0;
  virtual QString Sku() const = 0;
  // In toman.
  virtual int Price() const = 0;
  virtual QString Name() const = 0;
  virtual void FillSkuData(const ShopSkuData& skuData) = 0;
};
