import QtQuick
import Dornel.Platform

// A text from the route service. It may be of any length, so a long one scrolls.
ScrollView {
    id: root

    property alias align: label.align
    // The frame's paper where the text ends, which shades darker towards the bottom.
    readonly property color paper: Qt.darker(Theme.parchment, 1.05)
    readonly property bool scrolls: label.height > tallest
    property alias text: label.text
    readonly property int tallest: 700

    height: Math.min(label.height, tallest)

    content: Label {
        id: label
        color: Theme.ink
        objectName: "message"
        width: root.width
        wrap: true
    }

    // While more lies below, the text fades into the paper and an arrow points on.
    Item {
        anchors.fill: parent
        objectName: "moreBelow"
        visible: root.scrolls && !root.flickable.atYEnd

        Rectangle {
            anchors.bottom: parent.bottom
            height: 150
            width: parent.width

            gradient: Gradient {
                GradientStop {
                    color: Qt.rgba(root.paper.r, root.paper.g, root.paper.b, 0)
                    position: 0
                }
                GradientStop {
                    color: root.paper
                    position: 0.75
                }
            }
        }
        Picture {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            art: "icons/arrow_up"
            height: 64
            rotation: 180
            width: 64
        }
    }
}
