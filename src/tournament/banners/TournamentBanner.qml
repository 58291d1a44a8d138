import QtQuick
import Dornel.Platform
import Dornel.Tournament

TournamentBannerLogic {
    id: root
    artwork: artwork
    button: button
    clock: clock
    color: Theme.deep
    entranceHolder: action.entranceHolder
    finishHolder: action.finishHolder
    freeRedBadge: freeBadge
    lockHolderObject: lock
    lockText: lock.lockText
    prestartHolder: action.prestartHolder
    runningHolder: action.runningHolder
    titleIcon: titleIcon
    winResourceItem: winReward.resourceItem
    winRewardObject: winReward
    height: 350
    newLabelObject: newLabel
    quvestoCoinCountObject: coins
    quvestoCoinCountText: coinCount.label
    quvestoPlayersText: winnerCount.label
    tournamentNameText: name
    width: 1000

    BareButton {
        id: button
        anchors.fill: parent
        objectName: "open"
        pressedScale: 0.98

        Panel {
            anchors.fill: parent
            color: root.color
            radius: 44
            rim: 8
        }
        TournamentArtwork {
            id: artwork
            anchors.bottomMargin: 16
            anchors.fill: parent
            anchors.margins: 8
            grey: action.finishHolder.visible
            heroCenter: 200
            heroHeight: 310
            radius: 36
        }
        BannerLock {
            id: lock
            anchors.fill: artwork
            badgeCenter: artwork.heroCenter
            radius: artwork.radius
        }
        Item {
            id: details
            anchors.fill: artwork
            anchors.leftMargin: 400
            anchors.margins: 14

            Plate {
                anchors.fill: parent
                color: root.color
                opacity: 0.9
                radius: 28
            }
            Picture {
                id: titleIcon
                height: 92
                objectName: "gameIcon"
                width: 92
                x: details.width - width - 14
                y: 6
            }
            Label {
                id: name
                align: Qt.AlignRight
                color: Theme.lightGold
                fontSize: Theme.buttonText
                height: 92
                objectName: "title"
                weight: Font.Black
                width: titleIcon.x - x - 12
                x: 16
                y: 6
            }
            TournamentClock {
                id: clock
                height: 66
                width: details.width - 2 * x
                x: 16
                y: 102
            }
            BannerAction {
                id: action
                height: 100
                width: 274
                x: 16
                y: 182
            }
            BannerWinReward {
                id: winReward
                x: details.width - width - 16
                y: 194
            }
            Column {
                id: coins
                objectName: "coins"
                x: details.width - width - 22
                y: 180

                Figure {
                    id: coinCount
                    art: "social/platform_coin"
                    objectName: "total"
                    unit: "سکه"
                }
                Figure {
                    id: winnerCount
                    art: "icons/user"
                    objectName: "winners"
                    unit: "برنده"
                }
            }
        }
        BannerSticker {
            id: freeBadge
            objectName: "freeBadge"
            text: "رایگان"
            width: 130
            x: -18
            y: -18
        }
        BannerSticker {
            id: newLabel
            art: "tournament/sticker_new"
            objectName: "new"
            text: "جدید"
            width: 130
            x: freeBadge.visible ? 104 : -18
            y: -18
        }
    }

    component Figure: Row {
        property alias art: icon.art
        readonly property alias label: label
        property alias unit: unit.text

        anchors.right: parent.right
        layoutDirection: Qt.RightToLeft
        spacing: 8

        Picture {
            id: icon
            height: 50
            width: 50
        }
        Label {
            id: label
            fontSize: Theme.smallText
            height: 50
            objectName: "count"
            weight: Font.Black
        }
        Label {
            id: unit
            color: Theme.lightGold
            fontSize: Theme.tinyText
            height: 50
            objectName: "unit"
        }
    }
}
