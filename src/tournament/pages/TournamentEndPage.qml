import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice
import Dornel.Shop
import Dornel.Tournament

TournamentEndPageLogic {
    id: root
    animator: animator
    backToMenuButton: back
    canvasGroup: page
    isTemplate: false
    keyBinded: false
    miniPiggyEndGameController: piggy
    objectName: "TournamentEndPage"
    particleObj: celebration
    resourceListController: rewardList
    rewardHolder: rewards
    scoreText: score
    tournamentNameText: name
    userCard: card
    visible: false

    Animations {
        id: animator

        signal show

        onShow: reveal.restart()
    }
    Item {
        id: page
        anchors.fill: parent

        Backdrop {
        }
        Item {
            anchors.centerIn: parent
            height: 1920
            width: parent.width

            Rays {
                anchors.centerIn: card
                opacity: 0.6
                width: 1200
            }
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 960
                y: 30

                Label {
                    id: name
                    anchors.horizontalCenter: parent.horizontalCenter
                    fontSize: 66
                    height: parent.height * 0.78
                    objectName: "tournamentName"
                    weight: Font.Black
                    width: parent.width * 0.68
                }
            }
            UserCard {
                id: card
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "playerCard"
                width: 360
                y: 460
            }
            Panel {
                id: result
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.deep
                height: 260
                width: 760
                y: 970

                Label {
                    height: 84
                    objectName: "resultCaption"
                    text: "امتیاز این بازی"
                    width: parent.width
                    y: 6
                }
                Label {
                    id: score
                    color: Theme.lightGold
                    fontSize: 140
                    height: 170
                    objectName: "finalScore"
                    weight: Font.Black
                    width: parent.width
                    y: 76
                }
            }
            Panel {
                id: rewards
                anchors.horizontalCenter: parent.horizontalCenter
                height: 330
                objectName: "rewards"
                visible: false
                width: 940
                y: 1260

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
                    anchors.horizontalCenter: parent.horizontalCenter
                    animateItems: true
                    color: Theme.ink
                    height: 200
                    width: 860
                    y: 90
                }
                Label {
                    color: Theme.fadedInk
                    height: 200
                    objectName: "noRewards"
                    text: "این بار جایزه‌ای نبود.\nبا امتیاز بیشتر به جایزه می‌رسی!"
                    visible: rewardList.count === 0
                    width: parent.width
                    wrap: true
                    y: 90
                }
            }
            Button {
                id: back
                anchors.horizontalCenter: parent.horizontalCenter
                height: 160
                icon: "icons/trophy"
                objectName: "backToMenu"
                text: "دیدن رتبه‌ها"
                width: 560
                y: 1680
            }
            Item {
                id: celebration
                anchors.centerIn: card
                objectName: "newRecord"
                z: -1
                visible: false

                Burst {
                    art: "effects/confetti"
                    count: 30
                    fall: 700
                    loops: true
                    particleSize: 80
                    playsOnEnable: true
                    seconds: 2.4
                    spread: 620
                    y: -200
                }
            }
            MiniPiggyEndGameController {
                id: piggy
                x: 14
                y: 1620
            }
            // A row of its own between the title and the card, so that it never covers either.
            HotDiceMatchResultProgress {
                width: parent.width
                y: 265
            }
        }
    }
    SequentialAnimation {
        id: reveal

        ParallelAnimation {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutBack
                from: 0.3
                property: "scale"
                target: card
                to: 1
            }
            NumberAnimation {
                duration: 600
                easing.type: Easing.OutBack
                from: 0
                property: "scale"
                target: result
                to: 1
            }
        }
        AnimationMoment {
            animator: animator
            name: "ScoreAnimation"
        }
        PauseAnimation {
            duration: 1000
        }
        AnimationMoment {
            animator: animator
            name: "ShowHighScore"
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBounce
            from: 1.3
            property: "scale"
            target: score
            to: 1
        }
        AnimationMoment {
            animator: animator
            name: "ShowRewards"
        }
    }
}
