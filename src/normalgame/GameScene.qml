import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.Tournament
import Dornel.NormalGame

Scene {
    id: root
    objectName: "GameScene"
    sceneName: "Game"

    NormalGameplayManager {
        bankButton: board.bankButton
        checkPointsView: checkPoints.views
        diceBoardController: board
        effectManager: effects
        gameNavbar: navbar
        hotDiceBonusController: effects.hotDiceBonusController
        hotDiceProgressController: effects.hotDiceProgressController
        leaderboard: standings.leaderboard
        playerScorePanel: scorePanel
        tournamentEndPage: endPage
        tournamentStartPage: startPage
    }
    Backdrop {
    }
    NormalGameNavbar {
        id: navbar
        width: root.width
    }
    CheckPointTrack {
        id: checkPoints
        anchors.top: navbar.bottom
        anchors.topMargin: 16
        width: root.width - 2 * x
        x: 24
    }
    LeaderboardAndRulesManager {
        id: standings
        height: scorePanel.height
        width: scorePanel.width
        x: 20
        y: scorePanel.y
    }
    PlayerScorePanel {
        id: scorePanel
        height: board.y - y - 12
        width: root.width / 2 - 30
        x: root.width / 2 + 10
        y: checkPoints.y + checkPoints.height + 8
    }
    DiceBoardController {
        id: board
        anchors.bottom: parent.bottom
        width: root.width
    }
    GameEventEffectManager {
        id: effects
    }
    MultiplierNormalGameTutorial {
        anchors.fill: parent
        animator: multiplierTip.animator
        closeButton: multiplierTip.closeButton
        dialogWindow: multiplierTip.window
        objectsToActive: [multiplierTip]
        tournamentStartPage: startPage

        OneTimeTip {
            id: multiplierTip
            objectName: "multiplierTip"
            target: scorePanel
            text: "این مسابقه <em>ضریب</em> داره! امتیاز هر دور در عدد کنارش ضرب می‌شه، پس دورهای آخر رو دست‌کم نگیر."
        }
    }
    CheckpointNormalGameTutorial {
        anchors.fill: parent
        animator: checkPointTip.animator
        closeButton: checkPointTip.closeButton
        dialogWindow: checkPointTip.window
        objectsToActive: [checkPointTip]
        tournamentStartPage: startPage

        OneTimeTip {
            id: checkPointTip
            objectName: "checkPointTip"
            target: checkPoints
            text: "اینجا <em>ایستگاه‌های جایزه</em> است. امتیاز کلت به هر کدوم برسه، جایزه‌اش مال توئه!"
        }
    }
    TutorialSteps {
        anchors.fill: parent
        board: board
        checkPoints: checkPoints
        rulesButton: navbar.rulesButton
        standings: standings
    }
    TournamentStartPage {
        id: startPage
    }
    TournamentEndPage {
        id: endPage
    }
}
