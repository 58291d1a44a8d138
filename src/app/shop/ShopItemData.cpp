/*
 * Builds a catalogue item from a data row or from ready values, lets the store's sku and price
 * replace its own, and finds its goods on first request.
 */
#include "app/shop/ShopItemData.h"

#include "app/resources/ResourceManager.h"

ShopItemData::ShopItemData(const SFSObject& data)
    : id(data.GetInt("id")),
      name(data.GetUtfString("name")),
      sku(data.GetUtfString("sku")),
      price(data.GetInt("price")),
      discount(data.FindInt("discount")),
      priority(data.GetInt("priority")),
      assetId(data.GetUtfString("asset_id")),
      earnId(data.GetInt("earn_id")),
      shopId(data.GetInt("shop_id")),
      slug(data.GetUtfString("slug")) {}

// earnId and slug keep their defaults here, so the goods should come in as resourceList.
ShopItemData::ShopItemData(int id, QString name, QString sku, int price, std::optional<int> discount,
                           int priority, QString assetId, int shopId, ResourceListPtr resourceList)
    : id(id),
      name(std::move(name)),
      sku(std::move(sku)),
      price(price),
      discount(discount),
      priority(priority),
      assetId(std::move(assetId)),
      shopId(shopId),
      resourceList(std::move(resourceList)) {}

// The store's title and description are not taken over.
void ShopItemData::FillSkuData(const ShopSkuData& skuData) {
  sku = skuData.sku;
  price = skuData.price;
}

ResourceListPtr ShopItemData::GetResourceList() const {
  // Kept after the first lookup; a null result is not remembered, so the next call looks again.
  if (!resourceList) resourceList = ResourceManager::GetResourceList(earnId);
  return resourceList;
}
