import QtQuick
import Dornel.Platform
import Dornel.App

// A line as wide as it needs; given a width no greater than its height, the picture stands over the text.
ResourceItemLogic {
    id: root

    property alias color: countText.color
    property alias fontSize: countText.fontSize
    readonly property real gap: height * 0.1
    readonly property real lineHeight: Math.min(height * 0.36, fontSize * 1.5)
    property bool vertical: width <= height

    animator: animator
    countText: countText
    image: image
    implicitHeight: 56
    implicitWidth: height + gap + countText.implicitWidth

    Animations {
        id: animator

        property bool pop
    }
    Item {
        id: face
        anchors.fill: parent

        Picture {
            id: image
            height: root.vertical ? Math.min(root.width, root.height - root.lineHeight * 0.8) : root.height
            objectName: "icon"
            width: height
            x: root.vertical ? (root.width - width) / 2 : countText.x + countText.width + root.gap
        }
        Label {
            id: countText
            fontSize: Math.max(20, Math.min(root.height * 0.66, Theme.buttonText))
            height: root.vertical ? root.lineHeight : root.height
            objectName: "amount"
            weight: Font.Black
            width: root.vertical ? root.width : Math.min(implicitWidth, root.width - root.height - root.gap)
            x: root.vertical ? 0 : Math.max(0, (root.width - root.implicitWidth) / 2)
            y: root.height - height
        }
    }
    NumberAnimation {
        duration: 400
        easing.overshoot: 2.4
        easing.type: Easing.OutBack
        from: 0
        property: "scale"
        running: animator.pop && root.visible
        target: face
        to: 1
    }
}
