import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Shop

ShopDialogLogic {
    id: root
    closeButton: frame.closeButton
    content: cards
    indicator: indicator
    objectName: "ShopDialog"

    DialogFrame {
        id: frame
        panelWidth: 1020
        shown: root.shown
        title: "فروشگاه"

        ScrollView {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(cards.height, 1440)
            width: 960

            content: Grid {
                id: cards
                bottomPadding: 16
                columnSpacing: 16
                columns: 3
                layoutDirection: Qt.RightToLeft
                leftPadding: 14
                rightPadding: 14
                rowSpacing: 44
                topPadding: 36
            }
        }
    }
    WaitPopup {
        id: indicator
    }

    shopItemTemplate: ShopItem {
        width: 300
    }
}
