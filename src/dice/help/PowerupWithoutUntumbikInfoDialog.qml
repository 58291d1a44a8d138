import QtQuick
import Dornel.Dice

PowerupWithoutUntumbikInfoDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "PowerupWithoutUntumbikInfoDialog"

    PowerupHelpFrame {
        id: frame
        shown: root.shown
    }
}
