import QtQuick
import Dornel.Platform

// A beating frame of light round a die.
Rectangle {
    id: root
    anchors.fill: parent
    anchors.margins: -9
    antialiasing: true
    border.color: Qt.lighter(color, 1.4)
    border.width: 3
    radius: 36
    visible: false

    Pulse on scale  {
        peak: 1.07
        period: 900
        running: root.visible
    }
}
