import QtQuick
import Dornel.Platform
import Dornel.Dice

HotDiceBonusControllerLogic {
    id: root

    readonly property alias progress: progress
    property alias topInset: effect.topInset

    hotDiceBonusText: effect.bonusText
    hotDiceEffect: effect
    hotDiceProgressionObject: progress

    HotDiceEffect {
        id: effect
        anchors.fill: parent
        rival: root.isRivalHotdice

        HotDiceProgressController {
            id: progress
            anchors.centerIn: parent
            effectAnimator: effect.animator
        }
    }
}
