import QtQuick
import Dornel.Platform
import Dornel.Progression

PendingRewardsDialogLogic {
    id: root
    closeButton: frame.closeButton
    layoutGroup: rows
    objectName: "PendingRewardsDialog"

    DialogFrame {
        id: frame
        shown: root.shown
        title: "جایزه‌های تو"

        Label {
            color: Theme.fadedInk
            objectName: "hint"
            text: "این‌ها منتظرن که برشون داری!"
            width: frame.contentWidth
        }
        ScrollView {
            height: Math.max(250, Math.min(rows.height, 1180))
            width: frame.contentWidth

            content: Column {
                id: rows
                spacing: 18
                width: frame.contentWidth
            }
        }
    }
}
