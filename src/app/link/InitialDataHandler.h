#pragma once

#include "app/webplatform/QuvestoShopManager.h"
#include "platform/sfs/SFSObject.h"

class ShopItemData;

// Receives the login payload: stops at a ban, warns once of too many accounts, and has the rest applied.
class InitialDataHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The registries and the player are fresh.
  static inline Event<> OnDataReceived;

  REF(QuvestoShopManager, quvestoShopManager)

  const std::vector<std::shared_ptr<ShopItemData>>& GetShopItems() const { return shopItems; }

 protected:
  void OnCreated() override;

 private:
  void InitialDataReceived(const SFSObject& payload);
  void OnNoWarningInGame(const SFSObject& payload);

  std::vector<std::shared_ptr<ShopItemData>> shopItems;
};
