import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Shop

ShopFreeItemLogic {
    collectButton: collect
    height: 210
    objectName: "freeGift"
    rewardText: reward
    tickTimer: ticks
    timerButton: waiting
    timerText: countdown.label
    width: 1000

    TickTimer {
        id: ticks
    }
    Panel {
        anchors.fill: parent
    }
    Picture {
        art: "icons/gift"
        height: 170
        width: 170
        x: 800
        y: 16

        Pulse on scale  {
            running: collect.visible
        }
    }
    Label {
        align: Qt.AlignRight
        color: Theme.ink
        fontSize: Theme.buttonText
        height: 76
        objectName: "title"
        text: "تاس هدیه"
        weight: Font.Black
        width: 360
        x: 420
        y: 24
    }
    Picture {
        art: "shop/ruby_die"
        height: 76
        width: 76
        x: 704
        y: 100
    }
    Label {
        id: reward
        align: Qt.AlignRight
        color: Theme.red
        fontSize: Theme.titleText
        height: 76
        objectName: "amount"
        outline: "transparent"
        weight: Font.Black
        width: 270
        x: 420
        y: 102
    }
    Button {
        id: collect
        objectName: "collect"
        text: "رایگان بگیر"
        width: 350
        x: 40
        y: 36
    }
    BareButton {
        id: waiting
        anchors.fill: collect
        objectName: "waiting"
        visible: false

        CountdownTag {
            id: countdown
            anchors.centerIn: parent
            height: 82
        }
    }
}
