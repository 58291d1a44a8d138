import QtQuick
import Dornel.Platform

// An avatar's picture in its gold ring.
Item {
    readonly property alias image: image

    Picture {
        id: image
        anchors.fill: parent
        anchors.margins: parent.width * 0.05
        art: "ui/avatar_placeholder"
        objectName: "picture"
    }
    Picture {
        anchors.fill: parent
        art: "ui/avatar_frame"
    }
}
