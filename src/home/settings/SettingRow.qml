import QtQuick
import Dornel.Platform

// One line of the settings: an icon and a caption at the right, its control at the left.
Item {
    id: root

    default property alias control: holder.data
    property alias icon: icon.art
    property alias text: caption.text

    height: Theme.touch
    width: parent.width

    Well {
        anchors.fill: parent
        anchors.margins: 4
    }
    Plate {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.tile
        height: 92
        lip: 5
        radius: 26
        width: 92

        Picture {
            id: icon
            anchors.fill: parent
            anchors.margins: 14
        }
    }
    Label {
        id: caption
        align: Qt.AlignRight
        anchors.fill: parent
        anchors.leftMargin: 330
        anchors.rightMargin: 136
        color: Theme.ink
        objectName: "caption"
    }
    Row {
        id: holder
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        x: Theme.gap
    }
}
