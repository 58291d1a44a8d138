import QtQuick
import Dornel.Platform
import Dornel.App

MessageButtonLogic {
    id: root
    button: button
    height: 140

    Button {
        id: button
        anchors.fill: parent
        color: [Theme.leave, Theme.confirm, Theme.inform][root.colorIndex]
        objectName: ["red", "green", "blue"][root.colorIndex]
    }
}
