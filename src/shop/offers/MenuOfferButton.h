#pragma once

#include "foundation/time/TickTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/offers/Offer.h"

// The single offers that the player held at login. Shared.
class MenuOfferButtonContainer {
 public:
  void AddUserOffer(const UserOffer& userOffer) { userOffers.push_back(userOffer); }
  void Clear() { userOffers.clear(); }
  const std::vector<UserOffer>& GetUserOffers() const { return userOffers; }

 private:
  std::vector<UserOffer> userOffers;
};

// Fills the container after each login.
class MenuOfferButtonChecker : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnStarted() override;
  void GetUserOffers();
  void UserOffersReceived(const std::vector<UserOffer>& userOffers);
};

// The home page's way to the offer that ends first.
class MenuOfferButton : public Component {
  Q_OBJECT
  TEMPLATED(MenuOfferButton)

 public:
  REF(Label, timerText)
  REF(Button, menuOfferButton)
  REF(TickTimer, tickTimer)

 private:
  void OnStarted() override;

  void Open();
  void FinishPurchase(const ShopItemDataPtr& item, const QString& token);
  void Retire();

  UserOffer userOffer;
  bool openedInMenu = false;
};
