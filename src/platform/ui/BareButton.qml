import QtQuick
import Dornel.Platform

// Makes whatever is put inside it tappable.
ButtonLogic {
    id: root

    default property alias content: face.data
    property real pressedScale: 0.95

    Item {
        id: face
        anchors.fill: parent
        scale: root.down && root.interactable ? root.pressedScale : 1
    }
}
