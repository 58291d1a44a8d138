import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Progression

LevelUpDialogLogic {
    id: root
    animator: animator
    collectButton: collect
    // The server pays the levels in order, so none may be skipped; but an unanswered request is no trap.
    keyBinded: !collect.interactable
    levelText: level
    objectName: "LevelUpDialog"
    particle: confetti
    resourceItem: reward

    Animations {
        id: animator

        property bool show
    }
    NumberAnimation {
        duration: 900
        easing.type: Easing.OutBack
        from: 0
        property: "scale"
        running: root.shown
        target: badge
        to: 0.85
    }
    SequentialAnimation {
        running: animator.show

        AnimationMoment {
            animator: animator
            name: "PlayParticle"
        }
        NumberAnimation {
            duration: 350
            easing.overshoot: 5
            easing.type: Easing.OutBack
            property: "scale"
            target: badge
            to: 1
        }
        AnimationMoment {
            animator: animator
            name: "ShowResource"
        }
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutBack
            property: "scale"
            target: collect
            to: 1
        }
    }
    Celebration {
        shown: root.shown
        title: "یه سطح بالاتر رفتی!"

        Rays {
            anchors.centerIn: badge
            opacity: animator.show ? 1 : 0.4
            width: 1150
        }
        Burst {
            id: confetti
            anchors.centerIn: badge
            art: "effects/confetti"
            count: 26
            fall: 320
            loops: true
            particleSize: 90
            seconds: 2
            spread: 640
        }
        Picture {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            art: "effects/level_badge"
            height: 728
            width: 840
            y: 340

            Label {
                id: level
                fontSize: 200
                height: 290
                objectName: "level"
                weight: Font.Black
                width: 280
                x: 280
                y: 206
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lightGold
            fontSize: Theme.titleText
            objectName: "hint"
            text: "جایزه‌ی این سطح"
            visible: reward.visible
            y: 1110
        }
        PrizeItem {
            id: reward
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: 80
            height: 390
            visible: false
            width: 390
            y: 1220
        }
        Button {
            id: collect
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: Theme.titleText
            height: 160
            objectName: "collect"
            scale: 0
            text: "دریافت"
            visible: scale > 0
            width: 500
            y: 1680
        }
    }
}
