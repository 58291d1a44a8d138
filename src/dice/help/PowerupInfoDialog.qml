import QtQuick
import Dornel.Dice

PowerupInfoDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "PowerupInfoDialog"

    PowerupHelpFrame {
        id: frame
        shown: root.shown
        withUntumbik: true
    }
}
