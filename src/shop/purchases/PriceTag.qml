import QtQuick
import Dornel.Platform

// A price in the look of a button; whatever holds it takes the tap.
Plate {
    readonly property alias label: label

    color: Theme.green
    gloss: true
    lip: 10
    radius: height * 0.32
    rim: 4
    rimColor: Qt.darker(color, 1.25)
    shadow: 6

    Label {
        id: label
        fontSize: parent.height * 0.4
        height: parent.height - parent.lip
        objectName: "price"
        outline: Qt.darker(parent.color, 2.8)
        reversedGroups: true
        weight: Font.Black
        width: parent.width - 2 * x
        x: 14
    }
}
