import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice

// The walnut bar over a game: the balance on the left and the way out on the right.
Item {
    id: root

    readonly property alias addGemButton: addGem
    readonly property alias exitButton: exit
    property alias exitIcon: exit.icon
    // The stretch between the two that is left for the game's own things.
    readonly property real freeLeft: addGem.x + addGem.width + 20
    readonly property real freeRight: back.x - 18
    readonly property alias gems: gems

    height: 146
    width: parent.width

    Plate {
        color: Theme.walnut
        height: root.height + 40
        lip: 8
        radius: 0
        rim: 5
        rimColor: Theme.darkGold
        shadow: 10
        width: root.width + 40
        x: -20
        y: -40
    }
    BackButtonGameNavbarController {
        id: back
        x: root.width - width - 20
        y: 10
        IconButton {
            id: exit
            color: Theme.leave
            icon: "icons/menu"
            objectName: "exit"
        }
    }
    BareButton {
        id: addGem
        height: Theme.touch
        objectName: "addGem"
        width: 300
        x: 20
        UserResourceItem {
            id: gems
            anchors.verticalCenter: parent.verticalCenter
            height: 96
            objectName: "gems"
            width: parent.width - x
            x: 50
        }
        Plate {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.green
            gloss: true
            height: 80
            lip: 6
            radius: 40
            width: 80
            Picture {
                anchors.fill: parent
                anchors.margins: 16
                art: "icons/plus"
            }
        }
    }
}
