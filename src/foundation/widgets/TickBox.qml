import QtQuick
import Dornel.Platform

Plate {
    readonly property alias tick: tick

    anchors.centerIn: parent
    color: Theme.ivory
    height: 92
    radius: 24
    rim: 5
    rimColor: Theme.darkGold
    sunken: true
    width: 92

    Plate {
        id: tick
        anchors.fill: parent
        anchors.margins: 8
        color: Theme.green
        gloss: true
        radius: 18
        visible: false

        Picture {
            anchors.fill: parent
            anchors.margins: 6
            art: "icons/check"
        }
    }
}
