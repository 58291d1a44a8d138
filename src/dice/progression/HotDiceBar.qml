import QtQuick
import Dornel.Platform
import Dornel.App

// A flame, a bar and the reward at its end.
Panel {
    id: root

    readonly property alias caption: caption
    readonly property alias fill: heat
    readonly property alias glow: glow
    readonly property alias reward: reward
    readonly property alias slider: slider

    color: Theme.deep
    height: 170
    objectName: "hotDiceBar"
    radius: 85
    width: 740

    Slider {
        id: slider
        color: Theme.saffron
        enabled: false
        height: 76
        width: 470
        x: 100
        y: 43
    }
    Plate {
        id: heat
        color: Qt.tint(Theme.saffron, Qt.alpha(Theme.red, 0.45))
        gloss: true
        height: slider.height - 2 * slider.inset
        radius: height / 2
        width: Math.round(slider.fraction * (slider.width - 2 * slider.inset))
        x: slider.x + slider.inset
        y: slider.y + slider.inset
    }
    Picture {
        id: glow
        anchors.verticalCenter: slider.verticalCenter
        art: "effects/glow"
        height: 240
        opacity: 0
        width: 240
        x: heat.x + heat.width - width / 2
    }
    Label {
        id: caption
        anchors.fill: slider
        fontSize: Theme.buttonText
        objectName: "hotDiceCount"
        reversedGroups: true
        weight: Font.Black
    }
    Picture {
        art: "icons/flame"
        height: 130
        width: 130
        x: 20
        y: 8
    }
    ResourceItem {
        id: reward
        objectName: "hotDiceReward"
        height: 140
        width: 130
        x: 576
        y: 10
    }
}
