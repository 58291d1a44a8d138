import QtQuick
import Dornel.Platform
import Dornel.Social
import Dornel.Home

SettingDialogLogic {
    id: root
    closeButton: frame.closeButton
    hintHolder: hintHolder
    hintToggle: hintToggle
    musicToggle: musicToggle
    objectName: "SettingDialog"
    phoneButton: phoneButton
    phoneToggle: phoneToggle
    platformAccountRow: platformAccountRow
    sfxToggle: sfxToggle
    supportBtn: supportBtn
    tutorialButton: tutorialButton

    DialogFrame {
        id: frame
        shown: root.shown
        spacing: 12
        title: "تنظیمات"

        SettingRow {
            icon: "icons/music"
            text: "موسیقی"

            Toggle {
                id: musicToggle
                objectName: "music"
            }
        }
        SettingRow {
            icon: "icons/sound"
            text: "صدا"

            Toggle {
                id: sfxToggle
                objectName: "sfx"
            }
        }
        SettingRow {
            id: hintHolder
            icon: "icons/hint"
            text: "راهنمای بازی"

            Toggle {
                id: hintToggle
                objectName: "hint"
            }
        }
        SettingRow {
            icon: "icons/chat"
            text: "گفتگو"

            Toggle {
                id: chatToggle
                objectName: "chatSwitch"

                SettingChatToggle {
                    chatToggle: chatToggle
                }
            }
        }
        SettingRow {
            icon: "icons/phone"
            text: "شماره موبایل"

            Button {
                id: phoneButton
                color: phoneToggle.isOn ? Theme.confirm : Theme.inform
                fontSize: Theme.smallText
                height: 104
                icon: phoneToggle.isOn ? "icons/check" : ""
                objectName: "phone"
                text: phoneToggle.isOn ? "ثبت شده" : "ثبت شماره"
                width: 290
                // Its face, above the lip, is centred on the row, level with the caption.
                y: 6

                ToggleLogic {
                    id: phoneToggle
                    interactable: false
                }
            }
        }
        PlatformAccountRow {
            id: platformAccountRow
        }
        Picture {
            art: "ui/divider"
            height: 50
            width: parent.width
        }
        SocialDiceGiftButton {
            width: parent.width
        }
        Row {
            spacing: Theme.gap

            Button {
                id: supportBtn
                color: Theme.inform
                icon: "icons/support"
                objectName: "support"
                text: "پشتیبانی"
                width: (frame.contentWidth - Theme.gap) / 2
            }
            Button {
                id: tutorialButton
                color: Theme.saffron
                icon: "icons/help"
                objectName: "tutorial"
                text: "آموزش"
                width: supportBtn.width
            }
        }
    }
}
