import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Shop

OfferBannerLogic {
    id: root
    details: details
    height: 420
    objectName: "offerBanner"
    purchaseButton: open
    width: 1000

    OfferDetails {
        id: details
        discountObject: discount
        discountText: discount.label
        originalPriceText: oldPrice
        priceText: price.label
        resourceListController: goods
        timerText: countdown.label
        title: title
    }
    BareButton {
        id: open
        anchors.fill: parent
        objectName: "open"
        pressedScale: 0.98

        Picture {
            anchors.fill: parent
            source: root.picture
        }
        Label {
            id: title
            color: Theme.lightGold
            fontSize: Theme.titleText
            height: 84
            objectName: "title"
            weight: Font.Black
            width: 520
            x: 440
            y: 20
        }
        ResourceListController {
            id: goods
            height: 136
            width: 520
            x: 440
            y: 108
        }
        OldPrice {
            id: oldPrice
            anchors.horizontalCenter: price.horizontalCenter
            y: 246
        }
        PriceTag {
            id: price
            height: 96
            width: 380
            x: 510
            y: 300
        }
        CountdownTag {
            id: countdown
            x: 104
            y: 336
        }
        DiscountBadge {
            id: discount
            height: 64
            x: 24
            y: 24
        }
    }
}
