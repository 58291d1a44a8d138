import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Realtime

Panel {
    id: root

    readonly property Component pip: WinStreakProgressItem {
    }
    readonly property alias pips: pips
    readonly property alias reward: reward

    color: Theme.deep
    height: 180
    objectName: "winStreak"
    width: 760

    Label {
        color: Theme.lightGold
        fontSize: Theme.smallText
        height: 54
        objectName: "streakCaption"
        text: "پشت سر هم ببر، جایزه بگیر!"
        weight: Font.Black
        width: root.width - x - 24
        x: 190
        y: 10
    }
    Row {
        id: pips
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 83
        layoutDirection: Qt.RightToLeft
        scale: Math.min(1, 540 / Math.max(width, 1))
        spacing: 20
        y: 68
    }
    Well {
        color: Theme.night
        height: 136
        width: 156
        x: 22
        y: 18
        ResourceItem {
            id: reward
            anchors.centerIn: parent
            height: 124
            objectName: "streakReward"
            width: 124
        }
    }
}
