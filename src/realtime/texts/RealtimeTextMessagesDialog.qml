import QtQuick
import Dornel.Platform
import Dornel.Realtime

RealtimeTextMessagesDialogLogic {
    animator: animator
    closeButton: frame.closeButton
    objectName: "RealtimeTextMessagesDialog"
    textMessagesHolder: rows

    Animations {
        id: animator
        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: "به حریف بگو"
        Grid {
            id: rows
            columns: 2
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gap
        }
    }

    textMessageUITemplate: RealtimeTextMessageUI {
        height: button.height
        messageButton: button
        width: (frame.contentWidth - Theme.gap) / 2
        Button {
            id: button
            color: Theme.tile
            fontSize: Theme.bodyText
            objectName: "quickText"
            width: parent.width
        }
    }
}
