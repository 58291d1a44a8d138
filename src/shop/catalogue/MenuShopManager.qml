import QtQuick
import Dornel.Platform
import Dornel.Shop

MenuShopManagerLogic {
    id: root
    shopItemsHolder: cards

    ScrollView {
        anchors.fill: parent

        content: Column {
            bottomPadding: 60
            spacing: Theme.gap
            topPadding: Theme.margin
            width: root.width

            MenuShopOffers {
                width: parent.width
            }
            ShopFreeItem {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Grid {
                id: cards
                anchors.horizontalCenter: parent.horizontalCenter
                columnSpacing: 20
                columns: 3
                layoutDirection: Qt.RightToLeft
                rowSpacing: 44
                topPadding: Theme.gap
            }
        }
    }

    shopItemTemplate: ShopItem {
    }
}
