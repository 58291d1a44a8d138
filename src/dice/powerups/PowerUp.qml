import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.App
import Dornel.Dice

PowerUpLogic {
    id: root

    // Shown until the downloaded icon is set.
    property string art
    property alias caption: caption.text
    // Names the enabled button; the greyed one adds "Disabled".
    property string name
    property alias sparksLoop: sparks.loops

    button: active
    buttonIcon: activeIcon
    countHolder: stock
    countText: stockText
    disabledButton: greyed
    disabledColor: Theme.darkWalnut
    disabledIcon: greyedIcon
    height: 210
    objectName: name + "PowerUp"
    particle: sparks
    powerUpHolder: holder
    priceHolder: price
    resourceItem: priceItem
    timer: countdown
    timerHolder: timeLeft
    timerText: timeText
    unlimitedHolder: endless
    width: 156

    component Tag: Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.night
        height: 50
        radius: 25
        rim: 3
        rimColor: Theme.darkGold
        visible: false
        width: 120
        y: 120
    }

    TickTimer {
        id: countdown
    }
    Plate {
        id: holder
        color: Theme.lightGold
        height: 148
        radius: 74
        shadow: 8
        width: 148
        x: 4
    }
    BareButton {
        id: active
        anchors.fill: parent
        objectName: root.name
        pressedScale: 0.92

        Picture {
            id: activeIcon
            anchors.horizontalCenter: parent.horizontalCenter
            art: root.art
            height: 152
            width: 152
            y: -3

            NumberAnimation on scale  {
                duration: Theme.normal
                easing.type: Easing.OutBack
                from: 0.8
                running: active.visible
                to: 1
            }
        }
    }
    BareButton {
        id: greyed
        anchors.fill: parent
        objectName: root.name + "Disabled"

        Picture {
            id: greyedIcon
            anchors.horizontalCenter: parent.horizontalCenter
            art: root.art
            height: 144
            tint: Qt.alpha(Theme.darkWalnut, 0.55)
            width: 144
            y: 1
        }
    }
    Tag {
        id: stock
        width: 84

        Label {
            id: stockText
            anchors.fill: parent
            fontSize: Theme.smallText
            objectName: "stock"
            weight: Font.Black
        }
    }
    Tag {
        id: price

        ResourceItem {
            id: priceItem
            anchors.centerIn: parent
            fontSize: Theme.smallText
            height: 42
            objectName: "price"
        }
    }
    Tag {
        id: timeLeft
        color: Theme.purple
        width: 146

        Label {
            id: timeText
            anchors.fill: parent
            anchors.margins: 6
            fontSize: Theme.tinyText
            objectName: "timeLeft"
        }
    }
    Burst {
        id: endless
        anchors.centerIn: holder
        count: 4
        fall: 0
        loops: true
        particleSize: 40
        playsOnEnable: true
        seconds: 2
        spread: 80
        visible: false
    }
    Label {
        id: caption
        color: active.visible ? Theme.lightGold : Theme.sand
        fontSize: Theme.tinyText
        height: 40
        objectName: "caption"
        width: parent.width
        y: 170
    }
    Burst {
        id: sparks
        anchors.centerIn: holder
        spread: 190
    }
}
