import QtQuick
import Dornel.Platform
import Dornel.Dice

DiceItemLogic {
    id: root

    property alias name: button.objectName
    // How far the die is above the felt, and how many sides it has yet to roll over.
    property real lift: 0
    property real turns: 0

    animator: animator
    button: button
    glow: glow
    height: 132
    hintHolder: hint
    holder: holder
    shadowHolder: shadow
    vibrateObject: pickRing
    width: 132

    Animations {
        id: animator

        property real offset: 0
        property bool vibrate: false

        signal tumble

        onTumble: throwAnimation.restart()
    }
    Picture {
        id: shadow
        art: "board/shadow"
        height: 176
        opacity: 1 - root.lift / 160
        width: 176
        x: -16 + root.lift / 4
        y: -6
    }
    Picture {
        id: glow
        anchors.centerIn: parent
        art: "effects/glow"
        height: 340
        visible: false
        width: 340

        Pulse on scale  {
            peak: 1.18
            running: glow.visible
        }
    }
    DieHalo {
        id: hint
        color: Theme.saffron

        Picture {
            anchors.centerIn: parent
            art: "effects/glow"
            height: 380
            width: 380
        }
    }
    BareButton {
        id: button
        anchors.fill: parent
        pressedScale: 0.9
        silent: true

        Item {
            id: holder
            anchors.fill: parent

            DieHalo {
                id: pickRing
                color: Theme.turquoise
            }
            DieFace {
                pipColor: root.texture.toString() ? root.pipColor : Theme.darkWalnut
                rotation: root.turns * (animator.offset < 0.5 ? 90 : -90)
                scale: 1 + root.lift / 320
                texture: root.texture
                value: (root.face - 1 + 5 * Math.floor(root.turns)) % 6 + 1
                y: -root.lift
            }
        }
    }
    ParallelAnimation {
        id: throwAnimation

        NumberAnimation {
            duration: 420 + 160 * animator.offset
            easing.type: Easing.OutQuad
            from: 5
            property: "turns"
            target: root
            to: 0
        }
        NumberAnimation {
            duration: 460 + 200 * animator.offset
            easing.type: Easing.OutBounce
            from: 110
            property: "lift"
            target: root
            to: 0
        }
    }
    SequentialAnimation {
        running: animator.vibrate

        PauseAnimation {
            duration: 240 * animator.offset
        }
        Wobble {
            angle: 7
            period: 240
            target: holder
        }
    }
}
