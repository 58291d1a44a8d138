import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

ChangeProfileDialogLogic {
    animator: animator
    avatarImage: portrait.image
    avatarList: avatarList
    closeButton: frame.closeButton
    nameInputField: nameInput
    objectName: "ChangeProfileDialog"
    saveButton: saveButton
    waitIndicator: waitIndicator

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: "ویرایش پروفایل"

        Item {
            height: portrait.height
            width: parent.width

            AvatarPortrait {
                id: portrait
                anchors.right: parent.right
                height: width
                width: 240
            }
            Label {
                align: Qt.AlignRight
                color: Theme.ink
                text: "نام تو در بازی"
                width: nameInput.width - 12
                y: 16
            }
            TextField {
                id: nameInput
                objectName: "nameInput"
                placeholder: "نامت را بنویس"
                width: portrait.x - Theme.gap
                y: 88
            }
        }
        Well {
            height: avatarList.height + 2 * avatarList.y
            width: parent.width

            AvatarList {
                id: avatarList
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap
            }
        }
        Button {
            id: saveButton
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "icons/check"
            objectName: "save"
            text: "ذخیره"
            width: 460
        }
    }
    WaitPopup {
        id: waitIndicator
        opacity: frame.opacity
    }
}
