import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice

GameRulesDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "GameRulesDialog"
    scrollContent: rules.scroll

    DialogFrame {
        id: frame
        shown: root.shown
        title: "امتیاز تاس‌ها"

        Well {
            color: Theme.night
            height: 1180
            width: parent.width

            RuleInfo {
                id: rules
                anchors.fill: parent
                anchors.margins: 16
            }
        }
        Label {
            color: Theme.ink
            fontSize: Theme.smallText
            objectName: "rulesNote"
            text: "ترکیب‌ها باید در یک پرتاب بیایند."
            width: parent.width
        }
    }
}
