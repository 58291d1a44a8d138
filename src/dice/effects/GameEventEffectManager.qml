import QtQuick
import Dornel.Dice

GameEventEffectManagerLogic {
    readonly property alias hotDiceProgressController: hotDice.progress

    anchors.fill: parent
    hotDiceBonusController: hotDice
    tumbikEffect: tumbik

    HotDiceBonusController {
        id: hotDice
        anchors.fill: parent
    }
    TumbikEffect {
        id: tumbik
        anchors.fill: parent
    }
}
