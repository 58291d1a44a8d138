import QtQuick
import Dornel.Platform
import Dornel.Dice

HotDiceEffectLogic {
    id: root

    readonly property alias bonusText: bonus
    // Shown under the title.
    default property alias footer: footer.data
    property bool rival
    // What stays in sight above the effect.
    property real topInset
    // At 1 the picture has moved down to the empty tray, where it hides nothing.
    property real settled

    animator: animator
    messageObject: message
    particle: embers

    Animations {
        id: animator

        property bool show

        onShowChanged: {
            if (show) {
                entrance.restart();
                payout.restart();
            }
        }
    }
    // Cut off above the inset, while the picture keeps its place.
    Item {
        anchors.fill: parent
        anchors.topMargin: root.topInset
        clip: root.topInset > 0
        objectName: "hotDiceEffect"
        opacity: animator.show ? 1 : 0
        visible: opacity > 0

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Item {
            height: root.height
            width: root.width
            y: -root.topInset

            Scrim {
                id: dim
                visible: opacity > 0
            }
            Item {
                id: hero
                x: parent.width / 2
                y: parent.height * (0.56 + 0.185 * root.settled)

                Rays {
                    anchors.centerIn: fire
                    width: 1000
                }
                Picture {
                    id: fire
                    art: "events/fire"
                    height: 500
                    transformOrigin: Item.Bottom
                    width: 464
                    x: -width / 2
                    y: -470

                    Pulse on scale  {
                        peak: 1.07
                        period: 380
                        running: fire.visible
                    }
                }
                Burst {
                    id: embers
                    anchors.centerIn: fire
                    art: "events/ember"
                    count: 18
                    fall: -320
                    loops: true
                    seconds: 1.2
                    spread: 440
                }
                Picture {
                    id: die
                    art: "events/hot_die"
                    height: 230
                    width: 230
                    x: -width / 2
                    y: -270
                }
                Ribbon {
                    id: title
                    objectName: "hotDiceRibbon"
                    text: root.rival ? "تاس داغ حریف!" : "تاس داغ!"
                    // Short of the kept dice's total, which shows at the row's end beside it.
                    width: 700
                    x: -width / 2
                    y: -60
                }
                EffectMessage {
                    id: message
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.rival ? "هر شش تاس حریف امتیاز آورد" : "هر شش تاس را دوباره بریز!"
                    y: 110
                }
                Item {
                    id: footer
                    y: 290
                }
                Label {
                    id: bonus
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.lightGold
                    fontSize: 170
                    objectName: "hotDiceBonus"
                    visible: payout.running
                    weight: Font.Black
                }
            }
        }
    }
    // A roll or a bank made before the claim would put the bonus into the wrong score.
    PointerArea {
        anchors.fill: parent
        objectName: "hotDiceBlocker"
        visible: payout.running && !root.rival
    }
    SequentialAnimation {
        id: entrance
        PropertyAction {
            property: "settled"
            target: root
            value: 0
        }

        AnimationMoment {
            animator: animator
            name: "PlayParticleEvent"
        }
        ParallelAnimation {
            NumberAnimation {
                duration: Theme.quick
                from: 0
                property: "opacity"
                target: dim
                to: 0.8
            }
            NumberAnimation {
                duration: 380
                easing.type: Easing.OutBack
                from: 0.2
                property: "scale"
                target: hero
                to: 1
            }
            NumberAnimation {
                duration: 700
                easing.type: Easing.OutBack
                from: -380
                property: "rotation"
                target: die
                to: -8
            }
            NumberAnimation {
                duration: 900
                easing.type: Easing.OutElastic
                from: 0
                property: "scale"
                target: title
                to: 1
            }
        }
        NumberAnimation {
            duration: Theme.normal
            property: "opacity"
            target: dim
            to: 0
        }
        PauseAnimation {
            duration: 2000
        }
        AnimationMoment {
            animator: animator
            name: "StopParticleEvent"
        }
        ParallelAnimation {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.InOutQuad
                property: "scale"
                target: hero
                to: 0.66
            }
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.InOutQuad
                property: "settled"
                target: root
                to: 1
            }
        }
    }
    // Runs to its end even when the effect closes, so that the bonus is claimed exactly once.
    SequentialAnimation {
        id: payout

        PropertyAction {
            property: "y"
            target: bonus
            value: -640
        }
        PropertyAction {
            property: "scale"
            target: bonus
            value: 0
        }
        AnimationMoment {
            animator: animator
            name: "ShowProgressBar"
        }
        PauseAnimation {
            duration: 200
        }
        AnimationMoment {
            animator: animator
            name: "PlayHotDiceBonusSFXStart"
        }
        NumberAnimation {
            duration: 350
            easing.overshoot: 4
            easing.type: Easing.OutBack
            property: "scale"
            target: bonus
            to: 1
        }
        PauseAnimation {
            duration: 150
        }
        ParallelAnimation {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InBack
                property: "y"
                target: bonus
                to: -780
            }
            NumberAnimation {
                duration: 200
                easing.type: Easing.InQuad
                property: "scale"
                target: bonus
                to: 0.4
            }
        }
        AnimationMoment {
            animator: animator
            name: "PlayHotDiceBonusSFXFinish"
        }
        AnimationMoment {
            animator: animator
            name: "ClaimHotDiceBonus"
        }
    }
}
