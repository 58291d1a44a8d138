import QtQuick
import Dornel.Platform
import Dornel.Foundation

// Darkness all round a gold-framed hole.
Item {
    id: root

    readonly property alias dark: dark
    readonly property alias frame: frame
    readonly property alias hole: hole

    CutoutMaskImage {
        id: dark
        anchors.fill: parent
        color: Qt.alpha(Theme.scrim, 0.66)
        mask: hole
        maskRadius: 32
        opacity: 0
    }
    Item {
        id: hole

        Rectangle {
            id: frame
            anchors.fill: parent
            anchors.margins: -8
            border.color: Theme.saffron
            border.width: 9
            color: "transparent"
            radius: 38
            visible: hole.width > 0
        }
    }
}
