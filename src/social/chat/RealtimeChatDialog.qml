import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

RealtimeChatDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "RealtimeChatDialog"
    opponentAvatar: avatar

    DialogFrame {
        id: frame
        panelWidth: 980
        shown: root.shown
        title: "گفتگو"

        Item {
            id: header
            height: 150
            width: parent.width

            Avatar {
                id: avatar
                anchors.right: parent.right
                height: 150
                width: 150

                ProfileChatClickController {
                    objectName: "contactAvatar"
                }
            }
            Label {
                align: Qt.AlignRight
                anchors.left: optionButton.right
                anchors.margins: Theme.gap
                anchors.right: avatar.left
                clip: true
                color: Theme.ink
                fontSize: Theme.titleText
                height: parent.height
                objectName: "contactName"
                text: root.contactName
                weight: Font.Black
            }
            IconButton {
                id: optionButton
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/menu"
                objectName: "options"
            }
        }
        Well {
            height: root.height - 780
            width: parent.width

            ScrollView {
                id: scrollView
                anchors.fill: parent
                anchors.margins: 6
                objectName: "messages"

                content: Column {
                    id: bubbles
                    bottomPadding: 20
                    spacing: 18
                    topPadding: 20
                    width: scrollView.width
                }
            }
            SocialNotice {
                id: noMessages
                art: "social/tea_talk"
                caption.color: Theme.fadedInk
                caption.text: "هنوز پیامی نیست. اول تو سلام کن!"
                visible: false
            }
            WaitPopup {
                id: waitPopup
                radius: parent.radius
            }
        }
        Item {
            height: Theme.touch
            width: parent.width

            Item {
                id: sendArea
                anchors.fill: parent

                IconButton {
                    id: sendButton
                    color: Theme.confirm
                    icon: "icons/send"
                    objectName: "send"
                    width: Theme.touch
                }
                TextField {
                    id: input
                    anchors.left: sendButton.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    objectName: "messageInput"
                    placeholder: "پیامت را بنویس…"
                }
            }
            Plate {
                id: blockNotice
                anchors.fill: parent
                color: Theme.red
                sunken: true

                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    Label {
                        id: blockText
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "blockNotice"
                    }
                    Picture {
                        art: "icons/block"
                        height: 80
                        width: 80
                    }
                }
            }
        }
    }
    ChatOptions {
        anchors.fill: parent
        corner: Qt.point(frame.panel.x + 56, frame.panel.y + 262)
        optionButton: optionButton
    }
    RealtimeChatSendMessage {
        chatBlockUserChecker: blockChecker
        chatMessageInputField: input
        sendButton: sendButton
        showChatMessages: showMessages
    }
    RealtimeShowChatMessages {
        id: showMessages
        chatsHolder: bubbles
        noMessagesYetText: noMessages
        scrollView: scrollView
        waitPopup: waitPopup

        opponentChatMessageBoxTemplate: ChatTextMessageBox {
        }
        playerChatMessageBoxTemplate: ChatTextMessageBox {
            own: true
        }
    }
    RealtimeChatDialogReceiveOpponentMessage {
    }
    ChatDialogBlockUserChecker {
        id: blockChecker
        blockHolder: blockNotice
        blockText: blockText
        sendMessageHolder: sendArea
    }
}
