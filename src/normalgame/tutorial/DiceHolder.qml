import QtQuick
import Dornel.Platform
import Dornel.NormalGame

DiceHolderLogic {
    id: root
    anchors.fill: parent
    objectName: "glowingDie"
    visible: false
    z: 1

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        art: "score/rise"
        height: 84
        rotation: 180
        width: 84

        Pulse on y  {
            peak: -72
            period: 700
            rest: -96
            running: root.visible
        }
    }
}
