import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Realtime

RealtimeMenuBannerLogic {
    id: root

    height: 300
    priceButton: price
    tournamentButton: button
    width: 960
    winResourceItem: reward
    winRewardObject: win

    BareButton {
        id: button
        anchors.fill: parent
        objectName: "realtimeBanner"

        Panel {
            anchors.fill: parent
            color: Theme.lapis
        }
        Picture {
            art: "events/versus"
            height: 230
            width: 230
            x: root.width - width - 30
            y: 30
        }
        Label {
            align: Qt.AlignRight
            fontSize: Theme.titleText
            height: 110
            objectName: "gameName"
            text: root.title
            weight: Font.Black
            width: 630
            x: 40
            y: 24
        }
        Row {
            id: win
            layoutDirection: Qt.RightToLeft
            objectName: "winReward"
            spacing: 12
            x: 670 - width
            y: 164
            Label {
                color: Theme.lightGold
                fontSize: Theme.smallText
                height: reward.height
                objectName: "winCaption"
                text: "جایزهٔ برد"
            }
            ResourceItem {
                id: reward
                height: 72
            }
        }
        Plate {
            color: Theme.green
            gloss: true
            height: 110
            lip: 10
            width: 280
            x: 36
            y: 146
            PriceButton {
                id: price
                anchors.horizontalCenter: parent.horizontalCenter
                backed: false
                y: 12
            }
        }
    }
}
