import QtQuick
import Dornel.Platform

Picture {
    id: root
    art: "icons/spinner"
    height: width
    width: 130

    NumberAnimation on rotation  {
        duration: 1100
        from: 0
        loops: Animation.Infinite
        running: root.visible
        to: 360
    }
}
