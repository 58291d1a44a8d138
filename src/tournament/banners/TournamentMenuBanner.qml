import QtQuick
import Dornel.Platform
import Dornel.Tournament

TournamentMenuBannerLogic {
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
    titleIcon: gameBadge.icon
    winResourceItem: winReward.resourceItem
    winRewardObject: winReward
    height: 700
    tournamentNameText: ribbon.caption
    width: 800

    BareButton {
        id: button
        anchors.fill: parent
        objectName: "open"
        pressedScale: 0.98

        Panel {
            anchors.fill: parent
            anchors.topMargin: 44
            color: root.color
            lip: 12
            radius: 52
            rim: 10
        }
        TournamentArtwork {
            id: artwork
            height: 470
            heroHeight: 410
            radius: 40
            width: root.width - 2 * x
            x: 14
            y: 58
        }
        BannerWinReward {
            id: winReward
            anchors.bottom: artwork.bottom
            anchors.left: artwork.left
            anchors.margins: 14
        }
        BannerLock {
            id: lock
            anchors.fill: artwork
            radius: artwork.radius
        }
        GameBadge {
            id: gameBadge
            anchors.bottom: artwork.bottom
            anchors.margins: 12
            anchors.right: artwork.right
        }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            width: 700
        }
        BannerSticker {
            id: freeBadge
            objectName: "freeBadge"
            text: "رایگان"
            x: 24
            y: 150
        }
        TournamentClock {
            id: clock
            anchors.verticalCenter: action.verticalCenter
            width: 410
            x: root.width - width - 32
        }
        BannerAction {
            id: action
            height: 116
            width: 310
            x: 32
            y: 546
        }
    }
}
