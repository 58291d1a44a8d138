import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

BombControllerLogic {
    id: root
    animator: animator
    bombIcon: icon
    bombObject: icon
    explodeClip: "explosion"
    highlightSprite: "grid/bomb_reachable"
    normalSprite: "grid/bomb"
    selectSprite: "grid/bomb_armed"
    sparkParticle: sparks
    wickClip: "wick"

    Picture {
        id: icon
        anchors.fill: parent
        objectName: "bomb"

        Burst {
            id: sparks
            count: 8
            fall: 10
            loops: true
            particleSize: 34
            playsOnEnable: true
            seconds: 0.4
            spread: 50
            visible: false
            x: icon.width * 0.92
            y: icon.height * 0.1
        }
    }
    Animations {
        id: animator

        signal explode
        signal land

        onExplode: swell.restart()
        onLand: bounce.restart()
    }
    NumberAnimation {
        id: bounce
        duration: 300
        easing.type: Easing.OutBack
        from: 1.2
        property: "scale"
        target: icon
        to: 1
    }
    SequentialAnimation {
        id: swell

        NumberAnimation {
            duration: 750
            easing.type: Easing.InBounce
            property: "scale"
            target: icon
            to: 1.6
        }
        AnimationMoment {
            animator: animator
            name: "StartExplode"
        }
        NumberAnimation {
            duration: Theme.quick
            property: "scale"
            target: icon
            to: 0
        }
        PauseAnimation {
            duration: Theme.slow
        }
        PropertyAction {
            property: "scale"
            target: icon
            value: 1
        }
    }
}
