import QtQuick
import Dornel.Platform
import Dornel.App

QuvestoBannerManagerLogic {
    id: root
    anchors.fill: parent
    priceText: priceText
    quvestoBanner: button

    BareButton {
        id: button
        anchors.fill: parent
        objectName: "coinBanner"
        pressedScale: 0.98

        Panel {
            anchors.fill: parent
            color: Qt.darker(Theme.purple, 1.35)
        }
        Picture {
            id: art
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            height: parent.height - 24
            source: root.picture
            width: height * 1.5
            y: 8
        }
        Label {
            align: Qt.AlignRight
            anchors.left: balance.left
            anchors.right: balance.right
            color: Theme.lightGold
            height: parent.height * 0.36
            objectName: "bannerTitle"
            text: root.title
            weight: Font.Black
            y: parent.height * 0.08
        }
        Well {
            id: balance
            anchors.left: arrow.right
            anchors.margins: Theme.gap
            anchors.right: art.left
            color: Qt.darker(Theme.purple, 2.8)
            height: parent.height * 0.36
            radius: height / 2
            y: parent.height * 0.47

            Picture {
                id: coin
                anchors.right: parent.right
                art: "social/platform_coin"
                height: parent.height
                width: height
            }
            Label {
                id: priceText
                height: parent.height
                objectName: "coinBalance"
                weight: Font.Black
                width: coin.x - x
                x: Theme.gap
            }
        }
        Picture {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            art: "icons/tab_shop"
            height: parent.height * 0.6
            width: height
            x: Theme.margin
        }
    }
}
