import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

// The chat's options window, which drops from `optionButton`.
ChatDialogOptionController {
    id: root

    property point corner

    choices: [blockButton, deleteButton, termsButton]
    optionWindow: window
    optionWindowHolder: holder

    PointerArea {
        id: holder
        anchors.fill: parent
        visible: false

        Panel {
            id: window
            color: Theme.deep
            height: choices.height + 2 * choices.y + 8
            objectName: "chatOptions"
            transformOrigin: Item.TopLeft
            width: 520
            x: root.corner.x
            y: root.corner.y

            Column {
                id: choices
                spacing: 18
                width: parent.width - 2 * x
                x: 32
                y: 32

                Button {
                    id: blockButton
                    color: Theme.purple
                    icon: "icons/block"
                    objectName: "block"
                    width: parent.width
                }
                Button {
                    id: deleteButton
                    color: Theme.leave
                    icon: "icons/trash"
                    objectName: "delete"
                    text: "حذف گفتگو"
                    width: parent.width
                }
                Button {
                    id: termsButton
                    color: Theme.inform
                    icon: "icons/info"
                    objectName: "terms"
                    text: "قوانین"
                    width: parent.width
                }
            }
        }
    }
    ChatDialogOptionBlock {
        blockButton: blockButton
    }
    ChatDialogOptionDeleteConversation {
        deleteConversationOptionButton: deleteButton
    }
    ChatDialogOptionTerms {
        termsButton: termsButton
    }
}
