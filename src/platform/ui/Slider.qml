import QtQuick
import Dornel.Platform

SliderLogic {
    id: root

    readonly property real fraction: maxValue > 0 ? Math.max(0, Math.min(1, value / maxValue)) : 0
    readonly property real inset: Math.min(7, height / 6)

    color: Theme.saffron
    implicitHeight: 48
    implicitWidth: 400

    Plate {
        anchors.fill: parent
        color: Theme.night
        radius: height / 2
        rim: root.inset / 2
        rimColor: Theme.darkGold
        sunken: true
    }
    Plate {
        color: root.color
        gloss: true
        height: root.height - 2 * root.inset
        radius: height / 2
        width: Math.round(root.fraction * (root.width - 2 * root.inset))
        x: root.inset
        y: root.inset
    }
}
