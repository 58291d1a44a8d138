import QtQuick
import Dornel.Platform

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
