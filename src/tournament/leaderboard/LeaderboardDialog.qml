import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

LeaderboardDialogLogic {
    id: root

    readonly property bool hasAction: play.visible || resume.visible || claim.visible || claimed.visible

    closeButton: frame.closeButton
    grayRewardButton: claimed
    headerHolder: header
    infoButton: info
    leaderboardScroll: list
    objectName: "LeaderboardDialog"
    playButton: play
    price: price
    resumeButtonObject: resume
    rewardButton: claim
    timeToFreeHolder: nextFree
    timeToFreeText: nextFreeTime
    timerHolder: clock
    titleIcon: gameBadge.icon
    titleLiveopsHolder: crest

    DialogFrame {
        id: frame
        panelWidth: 980
        shown: root.shown
        title: root.titleText

        // The picture reaches up under the ribbon, and out to the panel's rim.
        Item {
            height: 300
            width: parent.width

            Well {
                anchors.fill: header
                color: Theme.deep
                radius: header.radius
            }
            TournamentArtwork {
                id: header
                anchors.fill: parent
                anchors.margins: -42
                anchors.bottomMargin: 30
                anchors.topMargin: -98
                heroHeight: 300
                objectName: "header"
                radius: 44
            }
            Picture {
                id: crest
                height: 170
                objectName: "crest"
                width: 170
                x: parent.width - width + 20
                y: 10
            }
            GameBadge {
                id: gameBadge
                x: -15
                y: 34
            }
            TournamentClock {
                id: clock
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -8
                anchors.horizontalCenter: parent.horizontalCenter
                width: 500
            }
            IconButton {
                id: info
                icon: "icons/info"
                objectName: "info"
                width: 100
                y: parent.height - 92
            }
        }
        LeaderboardScroll {
            id: list
            height: Math.min(root.height, 2300) - 910
            width: parent.width
        }
        Item {
            height: 156
            width: parent.width

            Action {
                id: play
                objectName: "play"
                x: nextFree.visible ? 30 : (parent.width - width) / 2

                Label {
                    fontSize: Theme.titleText
                    height: parent.height
                    objectName: "caption"
                    outline: Qt.darker(play.color, 2.8)
                    text: "بازی"
                    weight: Font.Black
                    width: 220
                    x: parent.width - width - 20
                }
                PriceButton {
                    id: price
                    anchors.verticalCenter: parent.verticalCenter
                    height: 88
                    width: 260
                    x: 30
                }
            }
            Action {
                id: resume
                color: Theme.confirm
                icon: "icons/play"
                objectName: "resume"
                text: "ادامه‌ی بازی"
            }
            Action {
                id: claim
                color: Theme.saffron
                icon: "icons/gift"
                objectName: "claim"
                text: "دریافت جایزه"

                Pulse on scale  {
                    running: claim.visible
                }
            }
            Action {
                id: claimed
                color: Theme.grey
                icon: "icons/check"
                objectName: "claimed"
                text: "جایزه را گرفتی"
            }
            Well {
                id: nextFree
                height: 140
                objectName: "nextFree"
                width: 270
                x: parent.width - width - 30
                y: 6

                Label {
                    color: Theme.fadedInk
                    fontSize: Theme.tinyText
                    objectName: "caption"
                    text: "تا بازی رایگان"
                    width: parent.width
                    y: 16
                }
                Label {
                    id: nextFreeTime
                    color: Theme.ink
                    height: 64
                    objectName: "wait"
                    weight: Font.Black
                    width: parent.width - 2 * x
                    x: 14
                    y: 62
                }
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 30
                art: "ui/divider"
                visible: !root.hasAction
            }
        }
    }

    component Action: Button {
        height: 156
        width: 520
        x: (parent.width - width) / 2
    }
}
