import QtQuick
import Dornel.Dice

GameEventEffectManagerLogic {
    id: root

    readonly property alias hotDiceProgressController: hotDice.progress
    // What the scene keeps in sight above a scoreless roll's lament.
    property real tumbikTopInset: 0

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
        anchors.topMargin: root.tumbikTopInset
    }
}
