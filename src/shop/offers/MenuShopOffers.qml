import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Shop

MenuShopOffersLogic {
    carousel: carousel
    height: 476
    objectName: "offers"
    visible: false

    Carousel {
        id: carousel
        anchors.fill: parent
        clip: true
        distanceBetweenItems: 1080
        showButtons: false
        startFromFirstItem: true
    }

    bannerTemplate: OfferBanner {
    }
}
