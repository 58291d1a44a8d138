import QtQuick
import Dornel.Platform
import Dornel.NormalGame

// A game's checkpoints on the road that joins them.
Item {
    readonly property list<CheckPointViewLogic> views: [first, second, third]

    height: 150
    objectName: "checkPoints"

    Well {
        anchors.centerIn: parent
        color: Theme.darkGold
        height: 18
        visible: first.visible
        width: Math.max(0, row.width - first.width)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 20

        CheckPointView {
            id: first
        }
        CheckPointView {
            id: second
        }
        CheckPointView {
            id: third
        }
    }
}
