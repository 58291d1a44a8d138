import QtQuick
import Dornel.Platform
import Dornel.Dice

// A die drops, cracks in two and weeps. It keeps to the upper half, so that the roll stays in sight.
AnimatedEffectLogic {
    id: root

    // How far the halves have come apart.
    property real split

    animator: animator
    messageObject: message
    particle: smoke

    Animations {
        id: animator

        property bool show

        onShowChanged: show ? fall.restart() : fall.stop()
    }
    Item {
        anchors.fill: parent
        objectName: "tumbikEffect"
        opacity: animator.show ? 1 : 0
        visible: opacity > 0

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Rectangle {
            anchors.fill: parent

            gradient: Gradient {
                GradientStop {
                    color: Theme.scrim
                    position: 0.38
                }
                GradientStop {
                    color: Qt.alpha(Theme.red, 0.25)
                    position: 0.55
                }
                GradientStop {
                    color: Qt.alpha(Theme.red, 0)
                    position: 0.75
                }
            }
        }
        Item {
            id: hero
            x: parent.width / 2
            y: parent.height * 0.32

            Burst {
                id: smoke
                art: "events/smoke"
                count: 12
                fall: -80
                particleSize: 170
                seconds: 1.1
                spread: 460
                y: -120
            }
            Item {
                id: die

                Repeater {
                    model: [-1, 1]

                    Picture {
                        required property int modelData

                        art: modelData < 0 ? "events/tumbik_left" : "events/tumbik_right"
                        height: 400
                        rotation: modelData * root.split * 11
                        transformOrigin: Item.Bottom
                        width: 400
                        x: -width / 2 + modelData * root.split * 8
                        y: -height
                    }
                }
            }
            Ribbon {
                id: title
                text: "تومبیک!"
                width: 820
                x: -width / 2
                y: -40
            }
            EffectMessage {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                scale: title.scale
                text: "هیچ تاسی امتیاز نیاورد"
                y: 130
            }
        }
    }
    SequentialAnimation {
        id: fall

        PropertyAction {
            property: "split"
            target: root
            value: 0
        }
        PropertyAction {
            property: "scale"
            target: title
            value: 0
        }
        NumberAnimation {
            duration: 260
            easing.type: Easing.InQuad
            from: -700
            property: "y"
            target: die
            to: 0
        }
        AnimationMoment {
            animator: animator
            name: "PlayParticleEvent"
        }
        ParallelAnimation {
            NumberAnimation {
                duration: 600
                easing.type: Easing.OutBounce
                property: "split"
                target: root
                to: 1
            }
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutBack
                property: "scale"
                target: title
                to: 1
            }
            NumberAnimation {
                duration: 700
                easing.period: 0.2
                easing.type: Easing.OutElastic
                from: 9
                property: "rotation"
                target: hero
                to: 0
            }
        }
    }
}
