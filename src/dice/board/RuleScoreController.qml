import QtQuick
import Dornel.Dice

RuleScoreControllerLogic {
    id: root

    // Many rows share the room that they may take.
    property real maximumHeight: 480
    readonly property real foldedHeight: Math.min(72, (maximumHeight - first.openHeight) / Math.max(1, rollIndex))

    height: sixth.y + sixth.height
    rollItems: [first, second, third, fourth, fifth, sixth]

    RollItem {
        id: first
        foldedHeight: root.foldedHeight
        isCurrent: true
        width: root.width
    }
    RollItem {
        id: second
        anchors.top: first.bottom
        foldedHeight: root.foldedHeight
        width: root.width
    }
    RollItem {
        id: third
        anchors.top: second.bottom
        foldedHeight: root.foldedHeight
        width: root.width
    }
    RollItem {
        id: fourth
        anchors.top: third.bottom
        foldedHeight: root.foldedHeight
        width: root.width
    }
    RollItem {
        id: fifth
        anchors.top: fourth.bottom
        foldedHeight: root.foldedHeight
        width: root.width
    }
    RollItem {
        id: sixth
        anchors.top: fifth.bottom
        foldedHeight: root.foldedHeight
        width: root.width
    }
}
