import QtQuick
import Dornel.Dice

GameEventEffectManagerLogic {
    id: root

    readonly property alias hotDiceProgressController: hotDice.progress
    // What the scene keeps in sight above the effects.
    property real topInset: 0

    anchors.fill: parent
    hotDiceBonusController: hotDice
    tumbikEffect: tumbik

    HotDiceBonusController {
        id: hotDice
        anchors.fill: parent
        topInset: root.topInset
    }
    TumbikEffect {
        id: tumbik
        anchors.fill: parent
        anchors.topMargin: root.topInset
    }
}
