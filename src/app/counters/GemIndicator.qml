import QtQuick
import Dornel.Platform
import Dornel.App

GemIndicatorLogic {
    gemText: gemText
    icon: icon
    implicitHeight: Theme.touch
    implicitWidth: 320
    objectName: "gems"
    plusButton: plusButton

    BareButton {
        id: plusButton
        anchors.fill: parent
        objectName: "plus"

        Well {
            anchors.centerIn: parent
            color: Theme.night
            height: 76
            radius: 38
            rim: 4
            rimColor: Theme.darkGold
            width: parent.width - 40
        }
        Plate {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.green
            gloss: true
            height: 80
            lip: 6
            radius: 26
            width: 76

            Picture {
                anchors.fill: parent
                anchors.margins: 12
                anchors.topMargin: 6
                art: "icons/plus"
            }
        }
        Label {
            id: gemText
            anchors.fill: parent
            anchors.leftMargin: 84
            anchors.rightMargin: 104
            objectName: "count"
            weight: Font.Black
        }
        Picture {
            id: icon
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 108
            width: 108
        }
    }
}
