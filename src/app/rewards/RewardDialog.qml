import QtQuick
import Dornel.Platform
import Dornel.App

RewardDialogLogic {
    id: root
    animator: animator
    collectButton: collectButton
    holder: holder
    // Leaving by the back key would skip the claim of a physical prize.
    keyBinded: false
    leaderBoardTitle: title
    objectName: "RewardDialog"
    quvestoCoinGLowParticle: grandGlow
    quvestoCoinRewradParticle: confetti
    regularRewradGlow: glow
    regularRewradParticle: sparks
    resourceItem: reward

    Animations {
        id: animator

        property bool show
    }
    SequentialAnimation {
        running: animator.show

        PauseAnimation {
            duration: 150
        }
        AnimationMoment {
            animator: animator
            name: "Confetti"
        }
        PauseAnimation {
            duration: 150
        }
        AnimationMoment {
            animator: animator
            name: "Title"
        }
    }
    Item {
        anchors.fill: parent
        opacity: animator.show ? 1 : 0

        Scrim {
            color: Qt.alpha(Theme.scrim, 0.9)
        }
        Rays {
            id: glow
            anchors.centerIn: centre
            opacity: 0.8
            width: 900
        }
        Rays {
            id: grandGlow
            anchors.centerIn: centre
            tint: Qt.alpha(Theme.saffron, 0.7)
            width: 1150
        }
        Picture {
            id: centre
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -90
            art: "effects/glow"
            height: width
            width: 820
        }
        Burst {
            id: sparks
            anchors.centerIn: centre
            fall: -20
            loops: true
            playsOnEnable: true
            seconds: 1.6
            spread: 460
            visible: false
        }
        Burst {
            id: confetti
            anchors.centerIn: centre
            art: "effects/confetti"
            count: 26
            fall: 320
            loops: true
            particleSize: 90
            playsOnEnable: true
            seconds: 2
            spread: 640
            visible: false
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "مبارکت باشه!"
            visible: !root.isPhysical
            y: holder.y + 14
        }
        Picture {
            id: holder
            anchors.horizontalCenter: parent.horizontalCenter
            art: "ui/ribbon"
            height: width * 170 / 760
            scale: visible ? 1 : 0.5
            visible: false
            width: 940
            y: centre.y - 170

            Picture {
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                art: "icons/trophy"
                height: width
                width: 170
            }
            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                fontSize: Theme.titleText
                height: parent.height * 0.78
                objectName: "rankTitle"
                weight: Font.Black
                width: parent.width * 0.68
            }

            Behavior on scale  {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutBack
                }
            }
        }
        ResourceItem {
            id: reward
            anchors.centerIn: centre
            anchors.verticalCenterOffset: lineHeight / 2
            fontSize: 100
            height: 600
            objectName: "reward"
            vertical: true
            width: 900
        }
        Row {
            anchors.bottom: collectButton.top
            anchors.bottomMargin: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            visible: root.itemCount > 1

            Repeater {
                model: root.itemCount

                Plate {
                    required property int index

                    color: index <= root.index ? Theme.saffron : Theme.tile
                    gloss: true
                    height: width
                    radius: width / 2
                    width: 30
                }
            }
        }
        Button {
            id: collectButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: centre.bottom
            anchors.topMargin: 130
            fontSize: Theme.titleText
            height: 160
            objectName: "collect"
            text: "دریافت"
            width: 500
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
