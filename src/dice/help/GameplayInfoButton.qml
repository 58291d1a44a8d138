import QtQuick
import Dornel.Platform
import Dornel.Dice

GameplayInfoButtonLogic {
    height: width
    infoButton: button
    width: 116

    IconButton {
        id: button
        icon: "icons/help"
        objectName: "rulesButton"
        width: parent.width
    }
}
