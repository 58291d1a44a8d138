import QtQuick
import Dornel.Platform
import Dornel.Dice

// Whoever needs one holds it, hidden, with a title and its TutorialSections inside.
TutorialInfoDialogLogic {
    id: root

    default property alias sections: sections.data
    property alias title: frame.title

    closeButton: understood
    isTemplate: false
    objectName: "TutorialInfoDialog"
    visible: false

    DialogFrame {
        id: frame
        closeButton.visible: false
        shown: root.shown

        Column {
            id: sections
            spacing: Theme.gap
            width: parent.width
        }
        Button {
            id: understood
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "close"
            text: "فهمیدم"
        }
    }
}
