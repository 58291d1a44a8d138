import QtQuick
import Dornel.Platform
import Dornel.App

AvatarButtonLogic {
    image: portrait.image
    implicitHeight: width
    implicitWidth: 180
    toggle: toggle

    ToggleLogic {
        id: toggle
        anchors.fill: parent
        objectName: "avatarChoice"

        Plate {
            anchors.fill: parent
            color: Theme.green
            gloss: true
            radius: width / 2
            visible: toggle.isOn
        }
        AvatarPortrait {
            id: portrait
            anchors.fill: parent
            anchors.margins: parent.width * 0.05
            scale: toggle.down ? 0.94 : 1
        }
        Plate {
            color: Theme.green
            height: width
            radius: width / 2
            rim: 4
            rimColor: Theme.ivory
            visible: toggle.isOn
            width: parent.width * 0.34
            x: parent.width - width
            y: parent.height - height

            Picture {
                anchors.fill: parent
                anchors.margins: parent.width * 0.18
                art: "icons/check"
            }
        }
    }
}
