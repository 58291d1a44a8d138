import QtQuick
import Dornel.Platform
import Dornel.Dice

BankButtonLogic {
    id: root
    disableSprite: "board/bank_disabled"
    disabledObject: shade
    effectGO: glow
    height: 200
    mainButton: button
    mainImg: face
    normalSprite: "board/bank"
    width: 270

    Picture {
        id: glow
        anchors.centerIn: parent
        art: "effects/glow"
        fill: Picture.Stretch
        height: 400
        width: 520

        Pulse on scale  {
            peak: 1.15
            running: glow.visible
        }
    }
    BareButton {
        id: button
        anchors.fill: parent
        objectName: "bank"
        pressedScale: 0.93
        silent: true

        Picture {
            id: face
            anchors.fill: parent
        }
        Label {
            fontSize: 44
            height: 76
            objectName: "bankCaption"
            text: "ثبت امتیاز"
            weight: Font.Black
            width: 226
            x: 22
            y: 88
        }
        Rectangle {
            id: shade
            color: Theme.darkWalnut
            height: 148
            opacity: 0.3
            radius: 46
            width: 264
            x: 3
            y: 40
        }
    }
}
