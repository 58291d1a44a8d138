import QtQuick
import Dornel.Platform
import Dornel.Realtime

WinStreakProgressItemLogic {
    fillObject: fill
    height: 84
    objectName: "streakPip"
    width: 84

    Well {
        anchors.fill: parent
        color: Theme.night
        radius: width / 2
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 16
        art: "icons/flame"
        grey: true
        opacity: 0.25
    }
    Plate {
        id: fill
        anchors.fill: parent
        color: Theme.red
        gloss: true
        objectName: "streakWin"
        radius: width / 2
        rim: 5
        rimColor: Theme.saffron
        visible: false
        Picture {
            anchors.fill: parent
            anchors.margins: 10
            art: "icons/flame"
        }
    }
}
