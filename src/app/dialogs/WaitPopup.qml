import QtQuick
import Dornel.Platform
import Dornel.App

WaitPopupLogic {
    property alias radius: scrim.radius

    anchors.fill: parent
    messageText: messageText
    objectName: "WaitPopup"
    visible: false

    Rectangle {
        id: scrim
        anchors.fill: parent
        color: Theme.scrim
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 190
        }
        Label {
            id: messageText
            fontSize: Theme.buttonText
            objectName: "message"
            width: 860
            wrap: true
        }
    }
}
