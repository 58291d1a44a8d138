import QtQuick
import Dornel.Platform

Well {
    readonly property alias label: label

    color: Theme.night
    height: 60
    radius: height / 2
    width: height * 4.2

    Picture {
        art: "icons/clock"
        height: parent.height
        width: height
        x: parent.width - width
    }
    Label {
        id: label
        fontSize: parent.height * 0.54
        height: parent.height
        objectName: "timer"
        width: parent.width - parent.height - x
        x: 12
    }
}
