import QtQuick
import Dornel.Platform
import Dornel.App

ToastMessageLogic {
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -240 + 40 * (1 - opacity)
    height: messageText.height + 56
    messageText: messageText
    objectName: "toast"
    width: messageText.width + 110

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
