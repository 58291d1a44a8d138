import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

DeleteChatDialogLogic {
    id: root
    closeButton: frame.closeButton
    deleteChatButton: deleteButton
    keepButton: keepButton
    objectName: "DeleteChatDialog"

    DialogFrame {
        id: frame
        shown: root.shown
        title: "حذف گفتگو"

        Label {
            color: Theme.ink
            fontSize: Theme.buttonText
            height: 240
            objectName: "message"
            text: "همه پیام‌های این گفتگو برای تو پاک می‌شود. مطمئنی؟"
            width: parent.width
            wrap: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                id: keepButton
                color: Theme.inform
                objectName: "keep"
                text: "نه، بماند"
            }
            Button {
                id: deleteButton
                color: Theme.leave
                icon: "icons/trash"
                objectName: "confirmDelete"
                text: "حذف کن"
            }
        }
    }
}
