import QtQuick
import Dornel.Platform
import Dornel.Dice

RealtimePlayerTimerLogic {
    implicitHeight: 52
    objectName: "turnTimer"
    progressGradient: [Theme.red, Theme.saffron, Theme.green]
    timeProgress: bar
    timerActiveIcon: activeIcon
    timerInactiveIcon: inactiveIcon

    Slider {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        width: parent.width - x
        x: 26
    }
    Picture {
        id: activeIcon
        art: "icons/clock"
        height: parent.height
        width: height
    }
    Picture {
        id: inactiveIcon
        anchors.fill: activeIcon
        art: activeIcon.art
        tint: Qt.alpha(Theme.night, 0.6)
    }
}
