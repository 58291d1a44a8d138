import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.Social
import Dornel.Realtime

Scene {
    id: root

    objectName: "RealtimeScene"
    sceneName: "Realtime"

    RealtimeGamePlayManager {
        id: match
        bankButton: board.bankButton
        diceBoardController: board
        effectManager: effects
        hotDiceBonusController: effects.hotDiceBonusController
        hotDiceProgressController: effects.hotDiceProgressController
        playerScorePanel: playerPanel
        realtimeEndPage: endPage
        realtimeGameNavbar: navbar
        realtimeTurnIndicator: turn
        rivalScorePanel: rivalPanel
        timerManager: timer
    }
    GamePlayTimerManager {
        id: timer
        playerPanel: playerPanel
        rivalPanel: rivalPanel
    }
    Backdrop {
    }
    RealtimeGameNavbar {
        id: navbar
        width: root.width
    }
    Label {
        height: turn.height
        objectName: "rivalName"
        text: match.rivalName
        width: turn.x - x - 12
        x: 24
        y: turn.y
    }
    Label {
        height: turn.height
        objectName: "playerName"
        text: match.playerName
        width: turn.x - 36
        x: turn.x + turn.width + 12
        y: turn.y
    }
    PlayerScorePanel {
        id: rivalPanel
        height: playerPanel.height
        isRival: true
        width: playerPanel.width
        x: 20
        y: playerPanel.y
        ProfileRivalScorePanelClickController {
            avatar: rivalPanel.playerAvatar
            objectName: "openProfile"
        }
    }
    PlayerScorePanel {
        id: playerPanel
        height: board.y - y - 12
        width: root.width / 2 - 30
        x: root.width / 2 + 10
        y: turn.y + turn.height + 8
    }
    DiceBoardController {
        id: board
        anchors.bottom: parent.bottom
        height: root.height - 920
        width: root.width
    }
    GameEventEffectManager {
        id: effects
        // The turn's time runs on under a scoreless roll's lament and a hot dice's cheer.
        topInset: playerPanel.y + playerPanel.timerBottom
    }
    RealtimeTurnIndicator {
        id: turn
        anchors.horizontalCenter: parent.horizontalCenter
        y: navbar.height + 14
    }
    RealtimeTextMessageController {
        playerHolder: playerTexts
        playerPanel: playerPanel
        rivalHolder: rivalTexts
        rivalPanel: rivalPanel
        messagePopupTemplate: RealtimeTextMessagePopup {
            // Two rounds tall, so that what it covers of the list it covers whole.
            height: playerPanel.twoRoundsHeight
        }

        // A bubble hangs from the speaker's panel just below the timer row, which must stay readable
        // while the turn runs; it covers only rounds that are not in play for its short life.
        Item {
            id: playerTexts
            objectName: "playerTexts"
            x: playerPanel.x + playerPanel.width - 356
            y: playerPanel.y + playerPanel.timerBottom - 48
        }
        Item {
            id: rivalTexts
            objectName: "rivalTexts"
            x: rivalPanel.x + rivalPanel.width - 356
            y: playerTexts.y
        }
    }
    RealtimeEndPage {
        id: endPage
    }
}
