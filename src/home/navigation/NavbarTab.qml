import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Home

NavbarTabLogic {
    id: root

    readonly property alias badge: badge
    property alias caption: caption.text

    button: button
    height: 190
    width: 216

    Animations {
        id: animator

        property bool active
    }
    BareButton {
        id: button
        anchors.fill: parent
        objectName: root.pageEvent + "Tab"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "icons/tab_" + root.pageEvent
            height: 150
            scale: animator.active ? 1.05 : 0.74
            transformOrigin: Item.Bottom
            width: 150
            y: -20

            Behavior on scale  {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutBack
                }
            }
        }
        Label {
            id: caption
            color: animator.active ? Theme.lightGold : Theme.parchment
            fontSize: Theme.smallText
            width: parent.width
            y: 128
        }
        Plate {
            id: badge
            color: Theme.red
            gloss: true
            height: 46
            objectName: "badge"
            radius: 23
            rim: 5
            rimColor: Theme.ivory
            visible: false
            width: 46
            x: 146
            y: 14

            Pulse on scale  {
                peak: 1.2
                running: badge.visible
            }
        }
    }

    indicatorAnimation: MenuAnimationAnimatorBool {
        animator: animator
    }
}
