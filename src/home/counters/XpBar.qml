import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Home

XpBarLogic {
    currentXPText: currentXPText
    height: Theme.touch
    objectName: "xp"
    resourceItem: reward
    slider: slider
    targetXPText: targetXPText
    userLevelText: userLevelText

    Slider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.turquoise
        height: 60
        width: parent.width - 110
        x: 64
    }
    Row {
        anchors.centerIn: slider
        spacing: 4

        Label {
            id: currentXPText
            fontSize: Theme.tinyText
            objectName: "current"
        }
        Label {
            fontSize: Theme.tinyText
            text: "/"
        }
        Label {
            id: targetXPText
            fontSize: Theme.tinyText
            objectName: "target"
        }
    }
    Plate {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.lapis
        gloss: true
        height: 92
        radius: 46
        rim: 7
        rimColor: Theme.saffron
        shadow: 5
        width: 92

        Label {
            id: userLevelText
            anchors.fill: parent
            anchors.margins: 10
            objectName: "level"
            weight: Font.Black
        }
    }
    ResourceItem {
        id: reward
        anchors.right: parent.right
        fontSize: Theme.tinyText
        height: 108
        objectName: "nextReward"
        width: 84
        y: 22
    }
}
