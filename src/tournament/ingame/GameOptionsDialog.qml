import QtQuick
import Dornel.Tournament

GameOptionsDialogLogic {
    animator: frame.animator
    backToMenuButton: frame.backToMenuButton
    closeButton: frame.closeButton
    objectName: "GameOptionsDialog"
    playAgainButton: frame.playAgainButton
    priceButton: frame.priceButton

    ExitMenuFrame {
        id: frame
    }
}
