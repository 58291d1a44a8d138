import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice
import Dornel.Realtime

RealtimeStartPageLogic {
    id: root

    readonly property bool matched: rival.visible

    animator: animator
    cancelButtonObject: cancel
    closeTime: 0.3
    independent: true
    keyBinded: false
    objectName: "RealtimeStartPage"
    opacity: animator.show ? 1 : 0
    playerCard: player
    rivalCard: rival
    searchAvatarImage: portrait.image
    searchAvatarObject: search
    searchParticle: sparks
    tournamentNameText: tournamentName
    winStreakControllerStartPage: streak

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.normal
        }
    }

    onMatchedChanged: if (matched)
        clash.start()

    Animations {
        id: animator
        property bool show
    }
    Backdrop {
    }
    Picture {
        anchors.fill: parent
        art: "backgrounds/duel"
        fill: Picture.Cover
    }
    Item {
        id: arena
        anchors.centerIn: parent
        height: 1920
        width: parent.width

        Rays {
            anchors.centerIn: search
            opacity: root.matched ? 0.6 : 0.3
            width: 1000
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: Math.min(1, Math.max(0, -streak.y / 400))
            text: root.matched ? "حریف پیدا شد!" : "در جستجوی حریف…"
            width: 860
            y: 40
        }
        Item {
            id: search
            height: rival.height
            objectName: "searchAvatar"
            width: 460
            x: 70
            y: 270

            Panel {
                anchors.fill: parent
                color: Theme.lapis
            }
            AvatarPortrait {
                id: portrait
                anchors.horizontalCenter: parent.horizontalCenter
                height: 300
                width: 300
                y: 70
            }
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                y: 410
            }
            Burst {
                id: sparks
                anchors.centerIn: portrait
                count: 10
                fall: 0
                loops: true
                seconds: 1.4
                spread: 360
            }
        }
        UserCard {
            id: rival
            color: Theme.lapis
            objectName: "rivalCard"
            showsScore: tournamentName.visible
            visible: false
            width: search.width
            x: search.x
            y: search.y
        }
        UserCard {
            id: player
            objectName: "playerCard"
            showsScore: tournamentName.visible
            width: search.width
            x: animator.show ? arena.width - width - search.x : arena.width
            y: 1085
            Behavior on x  {
                NumberAnimation {
                    duration: Theme.slow
                    easing.type: Easing.OutBack
                }
            }
        }
        DicePair {
            rattles: search.visible
            x: 650
            y: 380
        }
        DicePair {
            faces: [1, 5]
            rattles: search.visible
            visible: !tournamentName.visible
            x: 130
            y: 1300
        }
        Picture {
            id: versus
            anchors.centerIn: parent
            art: "events/versus"
            height: 260
            width: 260
            Pulse on scale  {
                peak: 1.1
                period: 800
                running: search.visible
            }
        }
        Burst {
            id: impact
            anchors.centerIn: parent
            count: 26
            particleSize: 90
            spread: 620
        }
        Label {
            id: tournamentName
            color: Theme.lightGold
            fontSize: Theme.titleText
            height: 220
            objectName: "tournamentName"
            visible: text !== ""
            weight: Font.Black
            width: 440
            wrap: true
            x: 70
            y: 1430
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                art: "icons/trophy"
                height: 170
                width: 170
                y: -130
            }
        }
        Button {
            id: cancel
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.leave
            objectName: "cancelSearch"
            text: "بی‌خیال"
            visible: false
            width: 420
            y: 1720
        }
    }
    WinStreakControllerStartPage {
        id: streak
        anchors.horizontalCenter: parent.horizontalCenter
        progressItemParent: streakCard.pips
        resourceItem: streakCard.reward
        width: streakCard.width
        winStreakProgressItem: streakCard.pip
        y: -400
        WinStreakCard {
            id: streakCard
            y: 36
        }
    }
    SequentialAnimation {
        id: clash
        ParallelAnimation {
            NumberAnimation {
                duration: 350
                easing.type: Easing.OutBack
                from: 1.6
                property: "scale"
                target: rival
                to: 1
            }
            NumberAnimation {
                duration: 350
                easing.type: Easing.InQuad
                from: 3
                property: "scale"
                target: versus
                to: 1.15
            }
        }
        ScriptAction {
            script: impact.Play()
        }
        NumberAnimation {
            duration: 700
            easing.period: 0.2
            easing.type: Easing.OutElastic
            from: 3
            property: "rotation"
            target: arena
            to: 0
        }
    }

    // Two dice that rattle while the search lasts.
    component DicePair: Item {
        id: pair

        property var faces: [6, 3]
        property bool rattles
        property real sway

        Pulse on sway  {
            peak: 9
            period: 500
            rest: -9
            running: pair.rattles
        }

        DieFace {
            height: 190
            rotation: -16 + pair.sway
            value: pair.faces[0]
            width: 190
        }
        DieFace {
            height: 170
            rotation: 20 - pair.sway
            value: pair.faces[1]
            width: 170
            x: 160
            y: 130
        }
    }
}
