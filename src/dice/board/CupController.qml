import QtQuick
import Dornel.Platform
import Dornel.Dice

CupControllerLogic {
    id: root

    // From 0, on its coaster, to 1, in the air; and from 0, upright, to 1, tipped over the felt.
    property real raised: animator.shake || pourAnimation.running ? 1 : 0
    property real tipped: 0

    animator: animator
    blockObject: shade
    button: button
    diceHolder: diceHolder
    height: 320
    hotDiceObject: glow
    hotDiceParticle: fire
    width: 260

    Behavior on raised  {
        NumberAnimation {
            duration: 160
            easing.type: Easing.OutQuad
        }
    }

    Animations {
        id: animator

        property bool shake: false
        property bool vibrate: false

        signal pour

        onPour: pourAnimation.restart()
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        art: "board/coaster"
        height: 102
        width: 250
        y: root.height - 84
    }
    Item {
        id: glow
        anchors.centerIn: parent
        visible: false

        Rays {
            anchors.centerIn: parent
            width: 520
        }
        Picture {
            anchors.centerIn: parent
            art: "effects/glow"
            height: 560
            width: 560
        }
    }
    BareButton {
        id: button
        anchors.fill: parent
        objectName: "cup"
        silent: true

        Item {
            height: 299
            rotation: -58 * root.tipped
            width: 260
            x: -50 * root.raised - 60 * root.tipped
            y: -70 * root.raised - 30 * root.tipped

            Item {
                id: body
                anchors.fill: parent
                transformOrigin: animator.shake ? Item.Center : Item.Bottom

                Item {
                    id: diceHolder
                    height: 132
                    scale: 0.5
                    width: 132
                    x: 64
                    y: 24
                }
                Picture {
                    anchors.fill: parent
                    art: "board/cup"
                    source: root.texture
                }
                Picture {
                    id: shade
                    anchors.fill: parent
                    art: "board/cup"
                    opacity: 1 - root.raised
                    source: root.texture
                    tint: Qt.alpha(Theme.darkWalnut, 0.5)
                }
                Item {
                    id: fire
                    visible: false
                    x: body.width / 2
                    y: 52

                    Repeater {
                        model: [-56, 56, 0]

                        Picture {
                            required property int modelData

                            art: "icons/flame"
                            height: width
                            rotation: modelData / 4
                            transformOrigin: Item.Bottom
                            width: modelData === 0 ? 170 : 112
                            x: modelData - width / 2
                            y: (modelData === 0 ? 8 : 2) - height

                            Pulse on scale  {
                                peak: 1.16
                                period: 420 + modelData
                                running: fire.visible
                            }
                        }
                    }
                    Burst {
                        fall: -280
                        loops: true
                        particleSize: 44
                        playsOnEnable: true
                        seconds: 1.1
                        spread: 120
                        y: -90
                    }
                }
            }
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.green
            gloss: true
            height: 78
            lip: 7
            rim: 4
            rimColor: Theme.saffron
            shadow: 6
            visible: animator.vibrate
            width: 190
            y: root.height - 78

            Label {
                anchors.fill: parent
                anchors.bottomMargin: 12
                objectName: "cupCaption"
                text: "بریز!"
                weight: Font.Black
            }
        }
    }
    SequentialAnimation {
        loops: Animation.Infinite
        running: animator.vibrate && !animator.shake

        onStopped: body.rotation = 0

        Wobble {
            angle: 4
            loops: 2
            period: 320
            target: body
        }
        PauseAnimation {
            duration: 800
        }
    }
    Wobble {
        angle: 17
        period: 125
        running: animator.shake
        target: body

        onStopped: body.rotation = 0
    }
    SequentialAnimation {
        id: pourAnimation

        NumberAnimation {
            duration: 100
            easing.type: Easing.OutQuad
            property: "tipped"
            target: root
            to: 1
        }
        PauseAnimation {
            duration: 160
        }
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
            property: "tipped"
            target: root
            to: 0
        }
    }
}
