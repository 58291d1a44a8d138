import QtQuick
import Dornel.Platform

// A game's picture on a disc, so that it stands out from a pack's scene.
Panel {
    readonly property alias icon: icon

    color: Theme.night
    height: width
    lip: 0
    radius: width / 2
    shadow: 6
    width: 130

    Picture {
        id: icon
        anchors.fill: parent
        anchors.margins: parent.width * 0.15
        objectName: "gameIcon"
    }
}
