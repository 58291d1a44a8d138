import QtQuick
import Dornel.Platform
import Dornel.Dice

// Everything is measured in dice, so that the row fits the dialog and the narrow side panel alike.
RuleInfoItemLogic {
    id: root

    readonly property int dieSize: width * 0.105

    container: dice
    height: card.y + card.height
    objectName: "rule"
    scoreText: score
    titleText: title
    width: parent ? parent.width : 0

    ruleInfoDiceTemplate: Component {
        RuleInfoDice {
            height: root.dieSize
            objectName: "ruleDie"
            width: root.dieSize
        }
    }
    seperatorTemplate: Component {
        Item {
            height: root.dieSize
            objectName: "ruleGap"
            width: root.dieSize / 6
        }
    }

    Label {
        id: title
        align: Qt.AlignRight
        color: Theme.lightGold
        fontSize: Math.max(Theme.tinyText, root.dieSize * 0.48)
        height: fontSize * 1.6
        objectName: "ruleTitle"
        width: parent.width - 14
    }
    Plate {
        id: card
        color: Theme.tile
        height: root.dieSize + 22
        radius: 20
        width: parent.width
        y: title.visible ? title.height : 0

        Row {
            id: dice
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.dieSize / 14
            x: parent.width - width - 12
        }
        Label {
            id: score
            color: Theme.lightGold
            fontSize: Math.max(Theme.smallText, root.dieSize * 0.62)
            height: parent.height
            objectName: "ruleScore"
            weight: Font.Black
            width: parent.width * 0.23
            x: 6
        }
    }
}
