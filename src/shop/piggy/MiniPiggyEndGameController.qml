import QtQuick
import Dornel.Platform
import Dornel.Shop

MiniPiggyEndGameControllerLogic {
    id: root
    animator: animator
    diceSpawnParent: source
    diceTarget: slot
    height: 240
    visible: false
    width: 240

    Animations {
        id: animator

        property bool full
        property bool notFull

        signal currencyHit

        onCurrencyHit: gulp.restart()
    }
    Item {
        id: face
        anchors.fill: parent
        objectName: "piggyShare"
        visible: animator.full || animator.notFull

        Picture {
            id: piggy
            art: animator.full ? "shop/piggy_full" : "shop/piggy"
            height: 200
            width: parent.width
        }
        Label {
            color: Theme.lightGold
            height: 60
            objectName: "amount"
            text: animator.full ? "قلک پره!" : root.share + " تاس"
            weight: Font.Black
            width: parent.width
            y: 184
        }
    }
    Item {
        id: source
        x: 170
        y: -170
    }
    Item {
        id: slot
        x: 124
        y: 60
    }
    SequentialAnimation {
        running: face.visible

        AnimationMoment {
            animator: animator
            name: "OnPiggyInSFX"
        }
        NumberAnimation {
            duration: 400
            easing.type: Easing.OutBack
            from: 0
            property: "scale"
            target: face
            to: 1
        }
    }
    SequentialAnimation {
        running: animator.full

        PauseAnimation {
            duration: Theme.slow
        }
        AnimationMoment {
            animator: animator
            name: "OnCurrencyHitFullPiggySFX"
        }
        NumberAnimation {
            duration: 900
            easing.type: Easing.OutElastic
            from: 16
            property: "rotation"
            target: piggy
            to: 0
        }
    }
    NumberAnimation {
        id: gulp
        duration: Theme.quick
        from: 1.12
        property: "scale"
        target: piggy
        to: 1
    }

    diceTween: Picture {
        art: "shop/ruby_die"
        height: 64
        objectName: "piggyDie"
        width: 64
    }
}
