import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Shop

OfferGroupContainerLogic {
    height: 600
    items: [first, second, third]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        layoutDirection: Qt.RightToLeft
        spacing: 16
        y: 20

        Slot {
            id: first
            objectName: "slot0"
        }
        Slot {
            id: second
            color: Theme.lapis
            objectName: "slot1"
        }
        Slot {
            id: third
            color: Theme.purple
            objectName: "slot2"
        }
    }

    component Slot: OfferGroupContainerItem {
        id: slot

        property color color: Theme.tile

        discountObject: discount
        discountText: discount.label
        height: 580
        priceText: price.label
        purchaseButton: buy
        resourceListController: goods
        rewardGridLayoutGroupCellSize: [230, 170, 128]
        visible: false
        width: 296

        BareButton {
            id: buy
            anchors.fill: parent
            objectName: "buy"

            Panel {
                anchors.fill: parent
                color: slot.color
            }
            Label {
                fontSize: Theme.smallText
                height: 60
                objectName: "title"
                text: slot.title
                width: parent.width - 2 * x
                x: 14
                y: 30
            }
            ResourceListControllerLogic {
                id: goods
                contentTransform: grid
                height: 370
                width: parent.width
                y: 90

                Grid {
                    id: grid
                    anchors.centerIn: parent
                    columns: goods.count > 2 ? 2 : 1
                    spacing: 10
                }

                resourceItem: ResourceItem {
                    height: slot.cellSize
                    objectName: "reward"
                    width: height
                }
            }
            PriceTag {
                id: price
                height: 90
                width: parent.width - 2 * x
                x: 14
                y: 468
            }
            DiscountBadge {
                id: discount
            }
        }
    }
}
