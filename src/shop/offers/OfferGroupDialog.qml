import QtQuick
import Dornel.Platform
import Dornel.Shop

OfferGroupDialogLogic {
    id: root
    closeDialogButton: frame.closeButton
    container: container
    objectName: "OfferGroupDialog"

    DialogFrame {
        id: frame
        panelWidth: 1020
        shown: root.shown
        title: root.title

        Picture {
            height: 400
            source: root.picture
            width: parent.width
        }
        Label {
            color: Theme.ink
            objectName: "hint"
            text: "فقط یکی رو می‌تونی برداری!"
            width: parent.width
        }
        OfferGroupContainer {
            id: container
            width: parent.width
        }
    }
}
