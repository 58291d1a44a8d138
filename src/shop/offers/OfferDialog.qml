import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Shop

OfferDialogLogic {
    id: root
    closeButton: frame.closeButton
    details: details
    objectName: "OfferDialog"
    purchaseButton: buy

    OfferDetails {
        id: details
        discountObject: discount
        discountText: discount.label
        originalPriceText: oldPrice
        priceText: price.label
        resourceListController: goods
        timerText: countdown.label
        title: frame.caption
    }
    DialogFrame {
        id: frame
        shown: root.shown

        Picture {
            height: 500
            source: root.picture
            width: parent.width

            DiscountBadge {
                id: discount
                height: 80
                x: 16
                y: 24
            }
            CountdownTag {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                height: 72
                y: parent.height - 56
            }
        }
        Well {
            height: 230
            width: parent.width

            ResourceListController {
                id: goods
                anchors.fill: parent
                anchors.margins: 20
                color: Theme.ink
            }
        }
        OldPrice {
            id: oldPrice
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.fadedInk
            fontSize: Theme.bodyText
        }
        BareButton {
            id: buy
            anchors.horizontalCenter: parent.horizontalCenter
            height: 140
            objectName: "buy"
            width: 540

            PriceTag {
                id: price
                anchors.fill: parent
            }
        }
    }
}
