import QtQuick
import Dornel.Platform

// The glazed tile that a box is made of.
Plate {
    color: Theme.turquoise
    gloss: true
    lip: 8
    radius: Math.min(28, height / 4)
    rim: 4
    rimColor: Qt.lighter(color, 1.25)

    Picture {
        anchors.bottomMargin: parent.height * 0.1
        anchors.fill: parent
        anchors.topMargin: parent.height * 0.05
        art: "grid/glaze"
        opacity: 0.2
    }
}
