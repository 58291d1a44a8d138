import QtQuick
import Dornel.Platform

Label {
    fontSize: Theme.smallText
    objectName: "oldPrice"
    reversedGroups: true

    Rectangle {
        anchors.centerIn: parent
        antialiasing: true
        color: Theme.red
        height: 4
        rotation: -5
        width: parent.width
    }
}
