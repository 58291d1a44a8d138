import QtQuick
import Dornel.Platform
import Dornel.App

GameLoadingUILogic {
    id: root
    downloadTxt: download
    loadingTxt: step
    objectName: "loading"
    progressTxt: percent
    versionTxt: version

    Picture {
        anchors.fill: parent
        art: "backgrounds/teahouse"
        fill: Picture.Cover
    }
    Picture {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        art: "brand/emblem"
        height: 600
        width: 700
        y: root.height * 0.41 - height / 2

        Rays {
            anchors.centerIn: parent
            opacity: 0.45
            width: 900
            z: -1
        }

        Pulse on scale  {
            peak: 1.03
            period: 2400
            running: root.visible
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.saffron
        fontSize: 170
        objectName: "gameName"
        text: "Dornel"
        weight: Font.Black
        y: emblem.y + emblem.height - 50
    }
    Panel {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.deep
        height: 230
        width: 900

        Label {
            id: step
            anchors.horizontalCenter: parent.horizontalCenter
            height: 64
            objectName: "loadingText"
            width: parent.width - 80
            y: 18
        }
        Well {
            id: bar
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.night
            height: 64
            radius: height / 2
            width: parent.width - 100
            y: 86

            Plate {
                color: Theme.saffron
                gloss: true
                height: bar.height - 12
                radius: height / 2
                visible: root.progress > 0
                width: Math.max(height, Math.round((bar.width - 12) * root.progress))
                x: 6
                y: 6
            }
            Label {
                id: percent
                anchors.fill: parent
                fontSize: Theme.smallText
                objectName: "loadingPercent"
                weight: Font.Black
            }
        }
        Label {
            id: download
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lightGold
            fontSize: Theme.tinyText
            height: 48
            objectName: "downloadText"
            width: parent.width - 80
            y: 158
        }
    }
    Label {
        id: version
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        fontSize: Theme.tinyText
        objectName: "version"
    }
}
