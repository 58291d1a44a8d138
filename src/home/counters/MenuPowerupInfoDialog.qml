import QtQuick
import Dornel.Foundation
import Dornel.Home

MenuPowerupInfoDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "MenuPowerupInfoDialog"
    timer: timer

    TickTimer {
        id: timer
    }
    ResourceInfoFrame {
        id: frame
        about: root.about
        dialog: root
    }
}
