import QtQuick
import Dornel.Platform

// The slowly turning sunburst behind a prize.
Picture {
    id: root
    art: "effects/rays"
    height: width
    width: 700

    NumberAnimation on rotation  {
        duration: 16000
        from: 0
        loops: Animation.Infinite
        running: root.visible
        to: 360
    }
}
