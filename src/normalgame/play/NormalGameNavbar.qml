import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Dice
import Dornel.NormalGame

NormalGameNavbarLogic {
    id: root

    readonly property alias rulesButton: rules

    addGemButton: addGem
    exitButton: exit
    gems: gems
    height: 146
    objectName: "navbar"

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
            color: Theme.red
            icon: "icons/menu"
            objectName: "exit"
        }
    }
    GameplayInfoButton {
        id: rules
        x: back.x - width - 18
        y: 10
    }
    Label {
        anchors.left: addGem.right
        anchors.margins: 20
        anchors.right: rules.left
        color: Theme.lightGold
        fontSize: Theme.buttonText
        height: 130
        objectName: "tournamentName"
        text: root.title
        weight: Font.Black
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
