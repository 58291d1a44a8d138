import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.DiceGrid

GridGameNavBarLogic {
    id: root
    addGemButton: bar.addGemButton
    exitButton: bar.exitButton
    gems: bar.gems
    height: bar.height
    objectName: "navbar"
    tutorialButton: tutorial

    GameBar {
        id: bar
    }
    DiceGridGameInfoButton {
        infoButton: rules
    }
    IconButton {
        id: rules
        icon: "icons/help"
        objectName: "rulesButton"
        x: bar.freeRight - width
        y: 10
    }
    IconButton {
        id: tutorial
        color: Theme.purple
        icon: "icons/info"
        objectName: "tutorialButton"
        x: rules.x - width - 18
        y: 10
    }
    Label {
        color: Theme.lightGold
        fontSize: Theme.buttonText
        height: 130
        objectName: "gameName"
        text: root.title
        weight: Font.Black
        width: tutorial.x - x - 20
        x: bar.freeLeft
    }
}
