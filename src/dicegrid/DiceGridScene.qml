import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.Tournament
import Dornel.DiceGrid

Scene {
    id: root
    objectName: "DiceGridScene"
    sceneName: "DiceGrid"

    DiceGridGamePlayManager {
        bankButton: board.bankButton
        diceBoardController: board
        diceGridTutorial: tutorial
        effectManager: effects
        gridBoardManager: grid
        hotDiceBonusController: effects.hotDiceBonusController
        hotDiceProgressController: effects.hotDiceProgressController
        playerCard: playerCard
        playerRoundItem: roundPanel
        reviveDialog: reviveDialog
        rivalItem: rival
        toastPlace: toastPlace
        tournamentEndPage: endPage
        tournamentStartPage: startPage
    }
    Backdrop {
    }
    GridGameNavBar {
        id: navbar
        diceGridTutorial: tutorial
        width: root.width
    }
    RivalTargetItem {
        id: rival
        x: 20
        y: roundPanel.y
    }
    DiceGridUserCard {
        id: playerCard
        objectName: "playerCard"
        x: root.width - width - 20
        y: roundPanel.y
    }
    PlayerGridRoundItem {
        id: roundPanel
        anchors.horizontalCenter: parent.horizontalCenter
        y: navbar.height + 18
    }
    DiceBoardController {
        id: board
        anchors.bottom: parent.bottom
        height: implicitHeight - 120
        width: root.width
    }
    DiceGridBoardManager {
        id: grid
        bombTutorial: bombTutorial
        // The gap above the board is wide enough for a toast between the boxes and the dice.
        height: board.y - y - 36
        width: root.width - 2 * x
        x: 20
        y: roundPanel.y + roundPanel.height + 22
    }
    Item {
        id: toastPlace
        height: board.y + board.feltTop - y
        width: root.width
        y: grid.y + grid.boxesBottom
    }
    GameEventEffectManager {
        id: effects
    }
    DiceGridTutorial {
        id: tutorial
    }
    BombTutorialDialog {
        id: bombTutorial
    }
    DiceGridReviveDialog {
        id: reviveDialog
    }
    TournamentStartPage {
        id: startPage
    }
    TournamentEndPage {
        id: endPage
    }
}
