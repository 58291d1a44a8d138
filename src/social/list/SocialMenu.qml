import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

SocialMenuLogic {
    id: root

    // Room at the top for what the menu puts there.
    property real topInset

    component Tab: ToggleLogic {
        id: tab
        group: tabGroup
        height: Theme.touch
        width: (root.width - 2 * Theme.margin - Theme.gap) / 2

        Panel {
            anchors.fill: parent
            color: tab.isOn ? Theme.saffron : Theme.tile
            gloss: true
            rimColor: Theme.darkGold
            shadow: 6
        }
        Label {
            fontSize: Theme.buttonText
            height: parent.height - 8
            text: tab.text
            weight: Font.Black
            width: parent.width
        }
    }

    chatConversationState: state
    chatConversationUnlockLevel: lock
    clanToggle: clanTab
    clansContent: clans
    conversationToggle: conversationTab
    conversationsContent: conversations
    conversationsHolder: rows
    conversationsScrollRect: scrollView
    objectName: "socialPage"
    waitPopup: waitPopup

    ToggleGroup {
        id: tabGroup
    }
    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: root.topInset + Theme.gap

        Tab {
            id: clanTab
            objectName: "clansTab"
            text: "گروه‌ها"
        }
        Tab {
            id: conversationTab
            isOn: true
            objectName: "conversationsTab"
            text: "گفتگوها"
        }
    }
    Well {
        anchors.bottom: parent.bottom
        anchors.left: tabs.left
        anchors.bottomMargin: Theme.margin
        anchors.right: tabs.right
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gap
        color: Theme.night
        rim: 4
        rimColor: Theme.darkGold

        Item {
            id: conversations
            anchors.fill: parent
            anchors.margins: 6

            ScrollView {
                id: scrollView
                anchors.fill: parent

                content: Column {
                    id: rows
                    bottomPadding: 20
                    spacing: 18
                    topPadding: 20
                    width: scrollView.width
                }
            }
            ChatConversationState {
                id: state
                anchors.fill: parent
                conversationStateText: stateNotice.caption

                SocialNotice {
                    id: stateNotice
                    art: "social/tea_talk"
                }
            }
            ChatConversationUnlockLevel {
                id: lock
                anchors.fill: parent
                unlockLevelText: unlockLevel

                SocialNotice {
                    art: "icons/lock"
                    caption.text: "گفتگو از این سطح باز می‌شود"

                    Label {
                        id: unlockLevel
                        color: Theme.saffron
                        fontSize: Theme.hugeText
                        objectName: "unlockLevel"
                        weight: Font.Black
                        width: parent.width
                    }
                }
            }
            WaitPopup {
                id: waitPopup
                radius: Theme.gap
            }
        }
        SocialNotice {
            id: clans
            art: "icons/flag"
            caption.text: "گروه‌ها به‌زودی از راه می‌رسند!"
            visible: false
        }
    }

    chatConversationUITemplate: ChatConversationUI {
    }
}
