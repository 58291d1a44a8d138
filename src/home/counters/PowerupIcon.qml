import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Home

PowerupIconLogic {
    button: button
    countResourceItem: count
    height: Theme.touch
    objectName: resourceType
    unlimitedResourceItem: unlimited
    width: 200

    BareButton {
        id: button
        anchors.fill: parent

        UserResourceItem {
            id: count
            anchors.verticalCenter: parent.verticalCenter
            objectName: "count"
            width: parent.width
        }
        UserResourceItem {
            id: unlimited
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.lightGold
            fontSize: Theme.smallText
            objectName: "timer"
            width: parent.width
        }
    }
}
