import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.NormalGame

NormalGameNavbarLogic {
    id: root

    readonly property alias rulesButton: rules

    addGemButton: bar.addGemButton
    exitButton: bar.exitButton
    gems: bar.gems
    height: bar.height
    objectName: "navbar"

    GameBar {
        id: bar
    }
    GameplayInfoButton {
        id: rules
        x: bar.freeRight - width
        y: 10
    }
    Label {
        color: Theme.lightGold
        fontSize: Theme.buttonText
        height: 130
        objectName: "tournamentName"
        text: root.title
        weight: Font.Black
        width: rules.x - x - 20
        x: bar.freeLeft
    }
}
