import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

ScoreComboControllerLogic {
    id: root
    height: width
    multiplierText: multiplier
    objectName: "combo"
    width: 92

    Picture {
        anchors.fill: parent
        art: "grid/combo"
    }
    Label {
        id: multiplier
        anchors.fill: parent
        fontSize: Theme.smallText
        objectName: "multiplier"
        weight: Font.Black
    }
    Picture {
        art: root.increasing ? "grid/step_up" : "grid/step_down"
        height: 40
        objectName: root.increasing ? "up" : "down"
        visible: !root.isConstant
        width: 40
        x: -30
        y: 22
    }
}
