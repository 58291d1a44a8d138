import QtQuick
import Dornel.Platform
import Dornel.App

MessageDialogLogic {
    id: root
    animator: animator
    buttonHolder: buttonHolder
    closeButton: frame.closeButton
    messageTxt: messageTxt
    objectName: "MessageDialog"

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        closeButton.visible: root.closable
        shown: animator.show
        title: root.titleText

        Label {
            id: messageTxt
            color: Theme.ink
            fontSize: Theme.buttonText
            height: Math.max(240, Math.min(implicitHeight + Theme.margin, root.fitter ? 1300 : 480))
            objectName: "message"
            width: parent.width
            wrap: true
        }
        Row {
            id: buttonHolder
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }
    }

    buttonTemplate: MessageButton {
        width: Math.min(400, (frame.contentWidth + Theme.gap) / buttonHolder.children.length - Theme.gap)
    }
}
