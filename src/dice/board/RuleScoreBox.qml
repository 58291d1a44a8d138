import QtQuick
import Dornel.Platform
import Dornel.Dice

RuleScoreBoxLogic {
    id: root

    readonly property int pitch: 138

    height: 46
    opacity: 0
    width: span * pitch

    Plate {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 16
        color: root.scores ? Theme.saffron : Theme.red
        gloss: true
        lip: 4
        radius: 23

        Label {
            anchors.fill: parent
            color: root.scores ? Theme.ink : Theme.ivory
            fontSize: Theme.smallText
            objectName: "ruleScore"
            text: root.scoreText
            visible: root.opacity > 0
            weight: Font.Black
        }
    }
}
