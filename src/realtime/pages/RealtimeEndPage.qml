import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice
import Dornel.Shop
import Dornel.Realtime

RealtimeEndPageLogic {
    id: root

    animator: animator
    backButton: back
    isTemplate: false
    keyBinded: false
    miniPiggyEndGameController: piggy
    objectName: "RealtimeEndPage"
    particle: confetti
    playerCard: player.card
    playerScoreText: player.score
    resourceListController: rewardList
    rewardHolder: rewards
    rivalCard: rival.card
    rivalScoreText: rival.score
    visible: false

    Animations {
        id: animator
        property int verdict
        signal show
        onShow: reveal.restart()
    }
    Backdrop {
    }
    Item {
        id: arena
        anchors.centerIn: parent
        height: 1920
        width: parent.width

        Rays {
            visible: animator.verdict === RealtimeEndPageLogic.Won || animator.verdict === RealtimeEndPageLogic.Lost
            width: 1200
            x: (animator.verdict === RealtimeEndPageLogic.Won ? player.x : rival.x) + (player.width - width) / 2
            y: 80
        }
        Ribbon {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "verdict"
            text: ["پایان بازی", "آفرین، بردی!", "این بار باختی", "مساوی!"][animator.verdict]
            width: 960
            y: 180
        }
        Side {
            id: rival
            color: Theme.lapis
            lost: animator.verdict === RealtimeEndPageLogic.Won
            objectName: "rivalResult"
            x: 60
        }
        Side {
            id: player
            color: Theme.tile
            lost: animator.verdict === RealtimeEndPageLogic.Lost
            objectName: "playerResult"
            x: parent.width - width - 60
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "events/versus"
            height: 210
            width: 210
            y: 590
        }
        Panel {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            height: 300
            objectName: "rewards"
            width: 960
            y: 1355

            NumberAnimation on scale  {
                duration: Theme.slow
                easing.type: Easing.OutBack
                from: 0.5
                running: rewards.visible
                to: 1
            }

            Label {
                color: Theme.ink
                height: 84
                objectName: "rewardsCaption"
                text: "جایزه‌ها"
                weight: Font.Black
                width: parent.width
                y: 6
            }
            ResourceListController {
                id: rewardList
                animateItems: true
                color: Theme.ink
                height: 190
                width: parent.width - 2 * x
                x: 40
                y: 90
            }
            Label {
                anchors.fill: rewardList
                color: Theme.fadedInk
                objectName: "noRewards"
                text: "جایزه مال کسیه که تا آخر بازی بمونه!"
                visible: rewardList.count === 0
                wrap: true
            }
        }
        Button {
            id: back
            anchors.horizontalCenter: parent.horizontalCenter
            height: 160
            icon: "icons/tab_home"
            objectName: "backToMenu"
            text: "بازگشت"
            width: 460
            y: 1700
        }
        MiniPiggyEndGameController {
            id: piggy
            x: 14
            y: 1670
        }
        HotDiceMatchResultProgress {
            width: parent.width
            y: 1165
        }
        Burst {
            id: confetti
            art: "effects/confetti"
            count: 24
            fall: -760
            loops: true
            particleSize: 70
            playsOnEnable: true
            seconds: 2
            spread: 520
            visible: false
            z: -1
        }
    }
    WinStreakController {
        id: streak
        anchors.horizontalCenter: parent.horizontalCenter
        progressItemParent: streakCard.pips
        resourceItem: streakCard.reward
        width: streakCard.width
        winStreakProgressItem: streakCard.pip
        y: -400
        WinStreakCard {
            id: streakCard
            // On a short screen it shrinks to keep clear of the title.
            scale: Math.min(1, (arena.y + title.y - Theme.gap - streak.shownY) / height)
            transformOrigin: Item.Top
        }
    }
    SequentialAnimation {
        id: reveal
        ParallelAnimation {
            NumberAnimation {
                duration: Theme.normal
                from: 0
                property: "opacity"
                target: root
                to: 1
            }
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutBack
                from: -500
                property: "x"
                target: rival
                to: 60
            }
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutBack
                from: root.width + 100
                property: "x"
                target: player
                to: root.width - player.width - 60
            }
        }
        AnimationMoment {
            animator: animator
            name: "ShowScoreEffect"
        }
        PauseAnimation {
            duration: 1100
        }
        AnimationMoment {
            animator: animator
            name: "SetWinState"
        }
        NumberAnimation {
            duration: 600
            easing.type: Easing.OutBounce
            from: 1.3
            property: "scale"
            target: title
            to: 1
        }
        AnimationMoment {
            animator: animator
            name: "Reward"
        }
    }

    // One player's card over their score.
    component Side: Item {
        id: side

        readonly property alias card: card
        property alias color: card.color
        property bool lost
        readonly property alias score: score

        height: 700
        scale: lost ? 0.86 : 1
        width: 400
        y: 450

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutQuad
            }
        }

        UserCard {
            id: card
        }
        Panel {
            color: Theme.night
            height: 170
            width: parent.width
            y: 530
            Label {
                id: score
                color: side.lost ? Theme.ivory : Theme.lightGold
                fontSize: 110
                height: 162
                objectName: "finalScore"
                weight: Font.Black
                width: parent.width - 2 * x
                x: 20
            }
        }
    }
}
