import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

ChatTextMessageBoxLogic {
    id: root

    property bool own
    readonly property real padding: 30

    height: bubble.height
    messageText: messageText
    messageTimeText: timeText
    objectName: own ? "ownBubble" : "contactBubble"
    transformOrigin: own ? Item.BottomRight : Item.BottomLeft
    width: parent ? parent.width : 0

    Plate {
        id: bubble
        color: root.own ? Theme.tile : Theme.ivory
        height: timeText.y + timeText.height + 16
        lip: 5
        radius: 34
        shadow: 4
        width: Math.max(messageText.width, timeText.width) + 2 * root.padding
        x: root.own ? root.width - width - Theme.gap : Theme.gap

        Label {
            id: messageText
            align: Qt.AlignRight
            anchors.right: parent.right
            anchors.rightMargin: root.padding
            clip: true
            color: root.own ? Theme.ivory : Theme.ink
            objectName: "messageText"
            outline: "transparent"
            weight: Font.Medium
            width: Math.min(implicitWidth + 4, root.width * 0.72)
            wrap: true
            y: 16
        }
        Label {
            id: timeText
            anchors.top: messageText.bottom
            color: root.own ? Theme.lightGold : Theme.fadedInk
            fontSize: Theme.tinyText
            objectName: "messageTime"
            outline: "transparent"
            weight: Font.Medium
            x: root.padding
        }
    }
}
