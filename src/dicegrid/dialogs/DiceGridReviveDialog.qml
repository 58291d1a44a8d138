import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.DiceGrid

DiceGridReviveDialogLogic {
    id: root
    animator: animator
    exitButton: giveUp
    isTemplate: false
    keyBinded: false
    messageText: message
    objectName: "DiceGridReviveDialog"
    priceButton: price
    reviveButton: revive
    visible: false
    waitIndicator: waitPopup

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        closeButton.visible: false
        shown: animator.show
        title: "این دور رو باختی"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "score/heart_broken"
            height: 240
            width: 240

            Pulse on scale  {
                running: root.visible
            }
        }
        Label {
            id: message
            color: Theme.ink
            height: 210
            objectName: "message"
            width: parent.width
            wrap: true
        }
        Button {
            id: revive
            height: 160
            objectName: "revive"
            width: parent.width

            Label {
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.titleText
                objectName: "caption"
                text: "ادامه می‌دم"
                weight: Font.Black
                x: parent.width - width - 80
            }
            PriceButton {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                objectName: "price"
                x: 40
            }
        }
        Button {
            id: giveUp
            color: Theme.leave
            icon: "icons/flag"
            objectName: "giveUp"
            text: "پایان بازی"
            width: parent.width
        }
    }
    WaitPopup {
        id: waitPopup
    }
}
