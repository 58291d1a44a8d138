import QtQuick
import Dornel.Platform

// The furniture: walnut, a felt with a khatam border, and a console below it.
Item {
    id: root

    property real consoleHeight: 290
    readonly property alias felt: felt

    Picture {
        anchors.fill: parent
        art: "board/walnut"
        fill: Picture.Stretch
    }
    Rectangle {
        color: Theme.darkGold
        height: 4
        width: root.width
    }
    Rectangle {
        id: felt
        color: Qt.darker(Theme.felt, 1.2)
        height: root.height - root.consoleHeight - y - 28
        width: root.width - 2 * x
        x: 44
        y: 46

        Picture {
            anchors.fill: parent
            art: "board/lamplight"
            fill: Picture.Stretch
        }
        Rectangle {
            height: 30
            width: felt.width

            gradient: Gradient {
                GradientStop {
                    color: Qt.alpha(Theme.night, 0.55)
                    position: 0
                }
                GradientStop {
                    color: Qt.alpha(Theme.night, 0)
                    position: 1
                }
            }
        }
    }
    Repeater {
        model: 4

        Picture {
            required property int index
            readonly property int side: index < 2 ? -1 : 1
            readonly property bool upright: index % 2 === 1

            anchors.centerIn: felt
            anchors.horizontalCenterOffset: upright ? side * (felt.width + height) / 2 : 0
            anchors.verticalCenterOffset: upright ? 0 : side * (felt.height + height) / 2
            art: "board/khatam"
            fill: Picture.Cover
            height: 28
            rotation: upright ? 90 : 0
            width: upright ? felt.height : felt.width
        }
    }
    Repeater {
        model: 4

        Picture {
            required property int index

            art: "board/boss"
            height: 56
            width: 56
            x: felt.x - 42 + (index % 2) * (felt.width + 28)
            y: felt.y - 42 + Math.floor(index / 2) * (felt.height + 28)
        }
    }
}
