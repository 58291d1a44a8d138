import QtQuick
import Dornel.Platform

// By default a tag on a card's top corner, mostly above the card so that it clears the card's title.
Plate {
    readonly property alias label: label

    color: Theme.red
    gloss: true
    height: 52
    radius: height / 2
    rim: 3
    rimColor: Theme.lightGold
    rotation: -6
    shadow: 5
    width: height * 3.6
    x: -8
    y: -34

    Label {
        id: label
        fontSize: parent.height * 0.54
        height: parent.height
        objectName: "discount"
        weight: Font.Black
        width: parent.width - 2 * x
        x: 12
    }
}
