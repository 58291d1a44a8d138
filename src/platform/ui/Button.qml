import QtQuick
import Dornel.Platform

ButtonLogic {
    id: root

    property color color: Theme.confirm
    // Further things on the face, which sinks under the finger.
    default property alias content: face.data
    property alias fontSize: caption.fontSize
    property string icon
    property real iconSize: Math.min(height * 0.56, 96)
    property real radius: Math.min(height * 0.34, 48)
    readonly property real sunk: down && interactable ? 8 : 0

    implicitHeight: Theme.touch

    // However small it is drawn, it takes a finger's tap.
    containmentMask: Item {
        height: Math.max(root.height, Theme.touch)
        width: Math.max(root.width, Theme.touch)
        x: (root.width - width) / 2
        y: (root.height - height) / 2
    }
    implicitWidth: Math.max(340, caption.implicitWidth + (icon ? iconSize + 16 : 0) + 100)

    Plate {
        color: root.interactable ? root.color : Theme.grey
        gloss: true
        height: root.height - root.sunk
        lip: 12 - root.sunk
        radius: root.radius
        rim: 4
        rimColor: Qt.darker(color, 1.25)
        shadow: 8
        width: root.width
        y: root.sunk
    }
    Item {
        id: face
        height: root.height - 12
        opacity: root.interactable ? 1 : 0.7
        width: root.width
        y: root.sunk

        Row {
            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            spacing: 16

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                art: root.icon
                height: width
                visible: root.icon !== ""
                width: root.iconSize
            }
            Label {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.buttonText
                outline: Qt.darker(root.interactable ? root.color : Theme.grey, 2.8)
                text: root.text
                visible: text !== ""
                weight: Font.Black
                width: Math.min(implicitWidth, root.width - 48 - (root.icon ? root.iconSize + 16 : 0))
            }
        }
    }
}
