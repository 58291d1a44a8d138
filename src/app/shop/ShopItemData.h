#pragma once

#include "app/resources/Resource.h"
#include "app/shop/IShopItem.h"

class ShopItemData;
using ShopItemDataPtr = std::shared_ptr<ShopItemData>;

// A catalogue item, sold by the shop, an offer or the piggy bank.
class ShopItemData : public IShopItem {
 public:
  static ShopItemDataPtr New(const SFSObject& data) { return std::make_shared<ShopItemData>(data); }

  explicit ShopItemData(const SFSObject& data);
  ShopItemData(int id, QString name, QString sku, int price, std::optional<int> discount, int priority,
               QString assetId, int shopId, ResourceListPtr resourceList);

  int Id() const override { return id; }
  QString Sku() const override { return sku; }
  int Price() const override { return price; }
  QString Name() const override { return name; }
  void FillSkuData(const ShopSkuData& skuData) override;

  // The goods. Looked up late, because the items are read before the resource catalogue.
  ResourceListPtr GetResourceList() const;

  int id = 0;
  QString name;
  QString sku;
  int price = 0;
  // In percent.
  std::optional<int> discount;
  int priority = 0;
  QString assetId;
  int earnId = 0;
  int shopId = 0;
  // The name of its revenue event.
  QString slug;

 private:
  mutable ResourceListPtr resourceList;
};
