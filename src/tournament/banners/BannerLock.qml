import QtQuick
import Dornel.Platform

// Dims a banner that the player's level does not open yet.
Item {
    id: root

    property real badgeCenter: width / 2
    readonly property alias lockText: lockText
    property alias radius: veil.radius

    objectName: "lock"
    visible: false

    Plate {
        id: veil
        anchors.fill: parent
        color: Theme.night
        opacity: 0.55
    }
    Picture {
        art: "icons/lock"
        height: 150
        width: 150
        x: root.badgeCenter - width / 2
        y: root.height / 2 - 120

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lapis
            height: 84
            lip: 4
            radius: 42
            width: 230
            y: 144

            Label {
                id: lockText
                anchors.fill: parent
                objectName: "level"
                weight: Font.Black
            }
        }
    }
}
