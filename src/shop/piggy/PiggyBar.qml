import QtQuick
import Dornel.Platform

Well {
    property real value

    color: Theme.night
    radius: height / 2

    Plate {
        color: Theme.saffron
        gloss: true
        height: parent.height - 2 * y
        radius: height / 2
        visible: parent.value > 0
        width: Math.max(height, (parent.width - 2 * x) * parent.value)
        x: 4
        y: 4
    }
}
