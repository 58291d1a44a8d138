#pragma once

#include "app/dialogs/Dialog.h"
#include "foundation/carousel/Carousel.h"
#include "shop/offers/OfferBanner.h"

// The shop page's offers. As the menu opens it also presents the group, and then one offer that is new.
class MenuShopOffers : public Component {
  Q_OBJECT
  TEMPLATED(MenuShopOffers)

 public:
  REF(Carousel, carousel)
  REF(QQmlComponent, bannerTemplate)

  void RefreshOffers();

 private:
  void OnCreated() override;

  void UserOffersReceived(const std::vector<UserOffer>& userOffers);
  void MakeSingleOfferBanners(const std::vector<UserOffer>& userOffers);
  void RemoveOfferBanner(int userOfferId);
  void ArrangeBanners();
  Task ShowOfferDialog(std::vector<UserOffer> userOffers);
  void ShowSingleOffer();
  void OnOfferGroupClosed(Dialog* dialog);

  std::vector<OfferBanner*> banners;
  // The start-up's own request may be answered while this page listens.
  bool hasPresented = false;
};
