import QtQuick
import Dornel.Platform
import Dornel.Dice

// The current row is a wide shelf; the rows before it fold into one slim line each.
RollItemLogic {
    id: root

    property real folded: isCurrent ? 0 : 1
    property real foldedHeight: 60
    readonly property real openHeight: 212
    property real shown: isCurrent || diceCount > 0 ? 1 : 0

    function mix(open, shut) {
        return open + (shut - open) * folded;
    }

    diceItemBoxes: [first, second, third, fourth, fifth, sixth]
    height: shown * mix(openHeight, foldedHeight)
    opacity: shown
    ruleScoreBoxManager: strip

    Behavior on folded  {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }
    Behavior on shown  {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        antialiasing: true
        border.color: Qt.alpha(Theme.lightGold, root.mix(0.4, 0))
        border.width: 2
        color: Qt.alpha(Theme.night, root.mix(0.45, 0.3))
        height: root.height - 4
        radius: root.mix(30, 16)
        width: root.width
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.parchment
        fontSize: Theme.tinyText
        objectName: "rowInvitation"
        opacity: 0.6
        text: "تاس‌های امتیازدار را اینجا نگه دار"
        visible: root.isCurrent && root.diceCount === 0
        y: 10
    }
    RuleScoreBoxManager {
        id: strip
        x: slots.x
        y: 10
    }
    Item {
        id: slots
        scale: root.mix(1, (root.foldedHeight - 12) / 132)
        transformOrigin: Item.TopLeft
        x: 14
        y: root.mix(62, 4)

        Slot {
            id: first
            place: 0
        }
        Slot {
            id: second
            place: 1
        }
        Slot {
            id: third
            place: 2
        }
        Slot {
            id: fourth
            place: 3
        }
        Slot {
            id: fifth
            place: 4
        }
        Slot {
            id: sixth
            place: 5
        }
    }
    Label {
        id: total
        color: root.score > 0 ? Theme.lightGold : Theme.parchment
        fontSize: Theme.buttonText
        height: 80
        objectName: root.isCurrent ? "rollScore" : "keptRollScore"
        opacity: root.score > 0 ? 1 : 0.5
        scale: root.mix(1, 0.72)
        text: root.score
        visible: root.shown > 0
        weight: Font.Black
        width: 116
        x: root.width - width - 6
        y: root.mix(128, root.foldedHeight / 2 - 1) - height / 2
    }

    component Slot: Item {
        required property int place

        height: 132
        width: 132
        x: place * 138

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            antialiasing: true
            color: Qt.alpha(Theme.night, 0.35)
            opacity: 1 - root.folded
            radius: 26
        }
    }
}
