#pragma once

#include "app/games/IGame.h"
#include "app/resources/ResourceItem.h"
#include "app/resources/UserResourceItem.h"

// The price on a play button: an amount, the free label, or the golden ticket while the player's runs.
class PriceButton : public Component {
  Q_OBJECT
  TEMPLATED(PriceButton)

 public:
  OPTIONAL_REF(QQuickItem, freeTextObject)
  OPTIONAL_REF(QQuickItem, priceHolder)
  OPTIONAL_REF(QQuickItem, ticketHolder)
  REF(ResourceItem, resourceItem)
  OPTIONAL_REF(UserResourceItem, unlimitedResourceItem)
  VALUE(bool, goldenTicketEnabled, true)

  void Initialize(const ResourceListPtr& price, User& user, IGamePtr pricedGame,
                  std::optional<ResourceType> unlimitedResourceType = std::nullopt);

  void ShowFreeButton();
  void DisableFreeObject();
  void ShowResourceItem(const ResourceListPtr& price);
  void EnableUnlimited(bool enable) { goldenTicketEnabled = enable; }

 private:
  void OnFinish() { ShowViews(false, true); }
  void OnTicketUpdate();
  void ShowViews(bool ticket, bool price);

  IGamePtr game;
};
