import QtQuick
import Dornel.Platform
import Dornel.Social

SocialDiceGiftButtonLogic {
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth
    socialButton: button

    Button {
        id: button
        anchors.fill: parent
        color: Theme.purple
        icon: "icons/gift"
        objectName: "socialGift"
        silent: true
        text: "هدیه عضویت در کانال‌ها"
    }
}
