import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

SocialDiceGiftButtonLogic {
    id: root

    // Without one the button is round.
    property string text

    implicitHeight: Theme.touch
    implicitWidth: text ? button.implicitWidth : Theme.touch
    socialButton: button

    Button {
        id: button
        anchors.fill: parent
        color: Theme.purple
        icon: "icons/gift"
        objectName: "socialGift"
        radius: root.text ? Theme.radius : height / 2
        silent: true
        text: root.text

        Pulse on scale  {
            running: button.visible
        }
    }
}
