import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

SocialDiceGiftDialogLogic {
    animator: animator
    closeButton: frame.closeButton
    objectName: "SocialDiceGiftDialog"

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: "هدیه عضویت"

        Label {
            color: Theme.ink
            objectName: "message"
            text: "عضو کانال‌های ما شو، از تازه‌های بازی باخبر باش و هدیه بگیر!"
            width: parent.width
            wrap: true
        }
        SocialButton {
            art: "social/paper_plane"
            channelName: "تلگرام"
            objectName: "telegram"
            socialEnum: 1
            width: parent.width
        }
        SocialButton {
            art: "social/camera"
            channelName: "اینستاگرام"
            objectName: "instagram"
            socialEnum: 2
            width: parent.width
        }
    }
}
