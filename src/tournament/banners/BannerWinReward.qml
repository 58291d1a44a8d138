import QtQuick
import Dornel.Platform
import Dornel.App

// What one won match pays.
Well {
    readonly property alias resourceItem: reward

    color: Theme.night
    height: 72
    objectName: "winReward"
    radius: height / 2
    width: 250

    Label {
        color: Theme.lightGold
        fontSize: Theme.tinyText
        height: parent.height
        objectName: "caption"
        text: "هر برد"
        width: 100
        x: parent.width - width - 14
    }
    ResourceItem {
        id: reward
        anchors.verticalCenter: parent.verticalCenter
        height: 52
        objectName: "reward"
        width: 126
        x: 12
    }
}
