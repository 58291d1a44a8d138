import QtQuick
import Dornel.Platform
import Dornel.App

ToastMessageLogic {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    height: messageText.height + 56
    messageText: messageText
    objectName: "toast"
    width: messageText.width + 110
    // It rises into its place as it fades in.
    y: (root.placed ? root.placeY : parent.height / 2 - 240) - height / 2 + 40 * (1 - opacity)

    Panel {
        anchors.fill: parent
        color: Theme.night
        lip: 0
        radius: 56
        rim: 4
    }
    Label {
        id: messageText
        anchors.centerIn: parent
        objectName: "message"
        width: Math.min(implicitWidth + 2, 880)
        wrap: true
    }
}
