import QtQuick
import Dornel.Platform

// Makes whatever is put inside it tappable.
ButtonLogic {
    id: root

    default property alias content: face.data
    property real pressedScale: 0.95

    // However small it is drawn, it takes a finger's tap.
    containmentMask: Item {
        height: Math.max(root.height, Theme.touch)
        width: Math.max(root.width, Theme.touch)
        x: (root.width - width) / 2
        y: (root.height - height) / 2
    }

    Item {
        id: face
        anchors.fill: parent
        scale: root.down && root.interactable ? root.pressedScale : 1
    }
}
