import QtQuick
import Dornel.Platform
import Dornel.Realtime
import Dornel.Home

MainFreePlayButtonLogic {
    id: root

    height: button.y + button.height
    playButton: button
    width: 800

    WinStreakSummary {
        id: streak
        anchors.horizontalCenter: parent.horizontalCenter
        progressItemParent: streakCard.pips
        resourceItem: streakCard.reward
        width: streakCard.width
        winStreakProgressItem: streakCard.pip
        WinStreakCard {
            id: streakCard
            visible: streak.known
        }
    }
    Button {
        id: button
        fontSize: 68
        height: 180
        icon: "events/versus"
        iconSize: 130
        objectName: "freePlay"
        text: "بازی دونفره"
        width: root.width
        y: streakCard.height + 12
        Pulse on scale  {
            peak: 1.025
            period: 1600
            running: button.visible
        }
    }
}
