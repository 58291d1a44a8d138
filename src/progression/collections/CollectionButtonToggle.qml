import QtQuick
import Dornel.Platform

// A tab of the collection page.
ToggleLogic {
    id: root

    property alias picture: picture.source

    height: Theme.touch
    width: 430

    Plate {
        anchors.fill: parent
        color: root.isOn ? Theme.saffron : Theme.deep
        gloss: root.isOn
        lip: 10
        radius: 40
        rim: 4
        rimColor: Theme.darkGold
        shadow: 6
    }
    Label {
        fontSize: Theme.buttonText
        height: parent.height - 10
        text: root.text
        weight: Font.Black
        width: picture.x - x
        x: 70
    }
    Picture {
        id: picture
        height: 100
        width: 100
        x: parent.width - width - 70
        y: 12
    }
}
