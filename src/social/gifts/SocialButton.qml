import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

SocialButtonLogic {
    id: root

    property alias art: logo.art
    property alias channelName: name.text

    height: 220
    resourceItem: gift
    uncollectedButton: joinButton

    Well {
        anchors.fill: parent
    }
    Picture {
        id: logo
        anchors.right: parent.right
        anchors.rightMargin: 36
        height: 130
        width: 130
        y: 20
    }
    Label {
        id: name
        anchors.horizontalCenter: logo.horizontalCenter
        color: Theme.ink
        fontSize: Theme.smallText
        y: 154
    }
    ResourceItem {
        id: gift
        color: Theme.ink
        height: 180
        opacity: joinButton.visible ? 1 : 0.5
        width: 180
        x: 410
        y: 20
    }
    Button {
        id: joinButton
        anchors.verticalCenter: parent.verticalCenter
        objectName: "join"
        text: "عضو شو"
        width: 330
        x: 32
    }
    Row {
        anchors.centerIn: joinButton
        spacing: 12
        visible: !joinButton.visible

        Label {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.felt
            objectName: "joined"
            text: "عضو شدی"
            weight: Font.Black
        }
        Picture {
            art: "icons/check"
            height: 80
            width: 80
        }
    }
}
