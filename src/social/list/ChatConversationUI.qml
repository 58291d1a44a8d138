import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

ChatConversationUILogic {
    avatar: avatar
    button: button
    height: 200
    lastChatMessageDateText: date
    lastChatMessageText: preview
    nameText: name
    objectName: "conversation"
    unreadMessagesCountText: unreadCount
    unreadMessagesHolder: unread
    width: parent ? parent.width : 0

    BareButton {
        id: button
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        objectName: "openChat"
        pressedScale: 0.98

        Panel {
            anchors.fill: parent
            color: unread.visible ? Theme.ivory : Theme.parchment
            shadow: 6
        }
        Avatar {
            id: avatar
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            height: 152
            width: 152
            y: 18
        }
        Label {
            id: name
            align: Qt.AlignRight
            clip: true
            color: Theme.ink
            fontSize: Theme.buttonText
            height: 76
            objectName: "name"
            weight: Font.Black
            width: avatar.x - x - Theme.gap
            x: 250
            y: 22
        }
        Label {
            id: preview
            align: Qt.AlignRight
            anchors.left: name.left
            anchors.right: name.right
            anchors.top: name.bottom
            clip: true
            color: Theme.fadedInk
            height: 70
            objectName: "preview"
            weight: Font.Medium
        }
        Label {
            id: date
            color: Theme.fadedInk
            fontSize: Theme.tinyText
            height: 60
            objectName: "date"
            width: 200
            x: 34
            y: 28
        }
        Plate {
            id: unread
            anchors.horizontalCenter: date.horizontalCenter
            color: Theme.red
            gloss: true
            height: 68
            radius: 34
            width: Math.max(height, unreadCount.width + 32)
            y: 96

            Label {
                id: unreadCount
                anchors.centerIn: parent
                fontSize: Theme.smallText
                objectName: "unread"
                weight: Font.Black
            }
        }
    }
}
