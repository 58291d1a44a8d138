import QtQuick
import Dornel.Platform
import Dornel.Shop

ShopItemLogic {
    id: root
    buyButton: buy
    discountObject: discount
    discountText: discount.label
    height: 430
    iconImage: icon
    priceText: price.label
    rewardText: reward
    titleText: title
    width: 320

    BareButton {
        id: buy
        anchors.fill: parent
        objectName: "buy"

        Panel {
            anchors.fill: parent
            color: Theme.tile
        }
        Picture {
            anchors.centerIn: icon
            art: "effects/glow"
            height: width
            opacity: 0.7
            width: parent.width - 20
        }
        Picture {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            height: 210
            width: 230
            y: 72
        }
        Label {
            id: title
            fontSize: Theme.smallText
            height: 56
            objectName: "title"
            width: parent.width - 2 * x
            x: 16
            y: 28
        }
        Label {
            id: reward
            color: Theme.lightGold
            fontSize: Theme.titleText
            height: 76
            objectName: "amount"
            weight: Font.Black
            width: parent.width
            y: 246
        }
        PriceTag {
            id: price
            height: 86
            width: parent.width - 2 * x
            x: 16
            y: 322
        }
        DiscountBadge {
            id: discount
        }
    }
}
