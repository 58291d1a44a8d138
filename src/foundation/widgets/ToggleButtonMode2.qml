import QtQuick
import Dornel.Platform
import Dornel.Foundation

ToggleButtonMode2Logic {
    id: root
    implicitHeight: Theme.touch
    implicitWidth: 190
    movingButton: knob
    offState: offPlace
    onObj: lit
    onState: onPlace
    opacity: interactable ? 1 : 0.6

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.fadedInk
        height: 76
        radius: 38
        rim: 4
        rimColor: Theme.darkGold
        sunken: true
        width: root.width

        Plate {
            id: lit
            anchors.fill: parent
            anchors.margins: parent.rim
            color: Theme.green
            radius: parent.radius
            sunken: true
        }
    }
    Item {
        id: offPlace
        width: knob.width
    }
    Item {
        id: onPlace
        width: knob.width
        x: root.width - width
    }
    Plate {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.saffron
        gloss: true
        height: 96
        lip: 6
        radius: 48
        shadow: 6
        width: 92
        x: onPlace.x
    }
}
