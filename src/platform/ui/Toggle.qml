import QtQuick
import Dornel.Platform

ToggleLogic {
    id: root
    implicitHeight: Theme.touch
    implicitWidth: 190
    opacity: interactable ? 1 : 0.6

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        color: root.isOn ? Theme.green : Theme.fadedInk
        height: 76
        radius: 38
        rim: 4
        rimColor: Theme.darkGold
        sunken: true
        width: root.width
    }
    Plate {
        anchors.verticalCenter: parent.verticalCenter
        color: root.isOn ? Theme.saffron : Theme.sand
        gloss: true
        height: 96
        lip: 6
        radius: 48
        shadow: 6
        width: 92
        x: root.isOn ? root.width - width : 0

        Behavior on x  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
