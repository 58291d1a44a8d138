import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice

PlayerScorePanelLogic {
    id: root

    // Only a timed match shows hearts, and it has no multipliers.
    readonly property bool timed: heart1.visible
    readonly property real timerBottom: timer.y + timer.height
    readonly property real roundHeight: 72
    readonly property real twoRoundsHeight: 2 * roundHeight + rows.spacing

    claimHotDiceAnimator: claim
    hotDiceBonusClaimParticle: bonusSparks
    implicitHeight: 620
    implicitWidth: 500
    objectName: isRival ? "rivalScorePanel" : "scorePanel"
    playerAvatar: avatar
    playerTimer: timer
    roundScroll: scroll
    scoreParticle: coins
    timeoutIcons: [heart1, heart2, heart3, heart4]
    totalScoreText: total
    turnBlockCanvas: shade

    roundItemTemplate: Component {
        RoundItem {
            floatsMultiplier: !root.timed
            height: root.roundHeight
        }
    }

    Panel {
        anchors.fill: parent
        color: root.isRival ? Theme.lapis : Theme.tile
    }
    Avatar {
        id: avatar
        height: 116
        width: 116
        x: root.width - width - 18
        y: 16
    }
    Well {
        id: totalWell
        color: Theme.night
        height: 108
        width: avatar.x - x - 14
        x: 20
        y: 20

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.turquoise
            fontSize: Theme.tinyText
            height: 38
            objectName: "totalCaption"
            outline: "transparent"
            text: "امتیاز کل"
            y: 4
        }
        Label {
            id: total
            color: Theme.lightGold
            fontSize: 66
            height: 78
            objectName: "totalScore"
            text: "0"
            weight: Font.Black
            width: parent.width
            y: 32

            onTextChanged: pop.restart()

            NumberAnimation on scale  {
                id: pop
                duration: Theme.normal
                from: 1.25
                running: false
                to: 1
            }
        }
    }
    Row {
        id: hearts
        anchors.verticalCenter: timer.verticalCenter
        x: root.width - width - 20

        TimeoutIcon {
            id: heart1
        }
        TimeoutIcon {
            id: heart2
        }
        TimeoutIcon {
            id: heart3
        }
        TimeoutIcon {
            id: heart4
        }
    }
    RealtimePlayerTimer {
        id: timer
        width: hearts.x - x - 10
        x: 20
        y: 138
    }
    Well {
        anchors.bottomMargin: 26
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: timer.visible ? 198 : 142
        color: Theme.night

        ScrollView {
            id: scroll
            anchors.fill: parent
            anchors.margins: 10
            objectName: "rounds"

            content: Column {
                id: rows
                spacing: 8
                width: scroll.width
            }
        }
    }
    Rectangle {
        id: shade
        anchors.fill: parent
        color: Qt.alpha(Theme.night, 0.55)
        objectName: "turnShade"
        opacity: 0
        radius: Theme.radius
        visible: false
    }
    BonusClaim {
        id: claim
        anchors.centerIn: totalWell
        bonus: root.hotDiceBonus
    }
    Burst {
        id: coins
        anchors.centerIn: totalWell
        art: "effects/coin"
        count: 16
        fall: 200
        particleSize: 52
        seconds: 0.9
    }
    Burst {
        id: bonusSparks
        anchors.centerIn: totalWell
        count: 18
        particleSize: 70
    }
}
