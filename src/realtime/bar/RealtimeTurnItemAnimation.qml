import QtQuick
import Dornel.Platform
import Dornel.Realtime

RealtimeTurnItemAnimationLogic {
    id: root

    property alias color: plate.color
    // Towards the panel of the seat on turn.
    property bool pointsRight

    anchors.fill: parent
    label: label
    opacity: 0
    scale: 1.2
    visible: opacity > 0

    Plate {
        id: plate
        anchors.fill: parent
        gloss: true
        lip: 6
        radius: height / 2
        rim: 5
        rimColor: Theme.saffron
        shadow: 8
    }
    Picture {
        art: "icons/arrow_up"
        height: 48
        rotation: root.pointsRight ? 90 : -90
        width: 48
        x: root.pointsRight ? root.width - width - 18 : 18
        y: (root.height - height) / 2 - 3
        Pulse on scale  {
            peak: 1.25
            period: 700
            running: root.visible
        }
    }
    Label {
        id: label
        fontSize: Theme.buttonText
        height: root.height - 6
        objectName: "turnText"
        weight: Font.Black
        width: root.width - 100
        x: root.pointsRight ? 30 : 70
    }
}
