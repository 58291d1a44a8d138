import QtQuick
import Dornel.Platform
import Dornel.NormalGame

// The look of a one-time overlay: a spotlight on `target`, which is a child of the scene, and a word under it.
PointerArea {
    id: root

    readonly property alias animator: animator
    readonly property alias closeButton: understood
    required property Item target
    required property string text
    readonly property alias window: window

    anchors.fill: parent
    visible: false

    Animations {
        id: animator

        signal focused

        onFocused: focusing.restart()
    }
    Spotlight {
        id: spotlight
        anchors.fill: parent
        hole.height: root.target.height + 16
        hole.width: root.target.width + 16
        hole.x: root.target.x - 8
        hole.y: root.target.y - 8
    }
    Column {
        id: window
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: root.target.y + root.target.height + 60

        HostMessage {
            label.text: root.text
        }
        Button {
            id: understood
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "close"
            text: "فهمیدم"
        }
    }
    ParallelAnimation {
        id: focusing

        NumberAnimation {
            duration: Theme.normal
            property: "opacity"
            target: spotlight.dark
            to: 1
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            from: 1.4
            property: "scale"
            target: spotlight.frame
            to: 1
        }
    }
}
