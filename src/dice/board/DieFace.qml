import QtQuick
import Dornel.Platform

// One side of a die, in any skin and size.
Item {
    id: root

    property color pipColor: Theme.darkWalnut
    // For each of the seven pips: where it lies, and the values that show it.
    readonly property var pips: [[0, 0, [1, 3, 5]], [1, -1, [2, 3, 4, 5, 6]], [-1, 1, [2, 3, 4, 5, 6]], [-1, -1, [4, 5, 6]], [1, 1, [4, 5, 6]], [-1, 0, [6]], [1, 0, [6]]]
    property alias texture: blank.source
    property int value: 1

    implicitHeight: 132
    implicitWidth: 132

    Picture {
        id: blank
        anchors.fill: parent
        art: "board/die"
    }
    Repeater {
        model: root.pips

        Plate {
            required property var modelData

            color: root.pipColor
            height: width
            radius: width / 2
            sunken: true
            visible: modelData[2].includes(root.value)
            width: root.width * (root.value === 1 ? 0.26 : 0.18)
            x: root.width * (0.5 + 0.22 * modelData[0]) - width / 2
            y: root.height * (0.48 + 0.22 * modelData[1]) - height / 2
        }
    }
}
