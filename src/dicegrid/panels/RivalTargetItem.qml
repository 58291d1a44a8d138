import QtQuick
import Dornel.Platform
import Dornel.Social
import Dornel.DiceGrid

RivalTargetItemLogic {
    id: root
    animator: animator
    height: card.height
    objectName: "rival"
    rivalCard: card
    width: card.width

    DiceGridUserCard {
        id: card
        color: root.leading ? Theme.darkGold : Qt.darker(Theme.red, 1.25)
        mirrored: true
        visible: false

        Picture {
            art: root.leading ? "icons/crown" : "icons/trophy"
            height: 56
            rotation: -16
            width: 56
            x: -8
            y: -14
        }
        ProfileRivalDiceGridClickController {
            avatar: card.avatar
            objectName: "openProfile"
        }
    }
    Animations {
        id: animator

        signal update

        onUpdate: swap.restart()
    }
    SequentialAnimation {
        id: swap

        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InBack
            property: "x"
            target: card
            to: -400
        }
        AnimationMoment {
            animator: animator
            name: "UpdateRivalCard"
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            property: "x"
            target: card
            to: 0
        }
    }
}
