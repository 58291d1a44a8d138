import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.Realtime

RealtimeGameNavbarLogic {
    id: root

    addGemButton: bar.addGemButton
    exitButton: bar.exitButton
    gems: bar.gems
    height: bar.height
    objectName: "navbar"

    GameBar {
        id: bar
        exitIcon: "icons/flag"
    }
    Label {
        color: Theme.lightGold
        height: 130
        objectName: "gameName"
        text: root.title
        weight: Font.Black
        width: buttons.x - x - 16
        x: bar.freeLeft
    }
    Row {
        id: buttons
        spacing: 18
        x: bar.freeRight - width
        y: 10

        RealtimeTextButton {
            chatButton: chat
            height: chat.height
            width: chat.width
            IconButton {
                id: chat
                color: Theme.purple
                icon: "icons/chat"
                objectName: "chatButton"
            }
        }
        RealtimeGameInfoButton {
            height: rules.height
            infoButton: rules
            width: rules.width
            IconButton {
                id: rules
                icon: "icons/help"
                objectName: "rulesButton"
            }
        }
    }
}
