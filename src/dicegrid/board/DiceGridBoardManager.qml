import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

DiceGridBoardManagerLogic {
    id: root

    required property BombTutorialDialogLogic bombTutorial
    readonly property real boxesBottom: boxes.y + boxes.height

    blockObject: blocker
    boxHolder: boxes
    boxToggleGroup: group
    explodeParticle: blast
    objectName: "grid"

    boxTemplate: Component {
        GridBoxItem {
            bombTutorialDialog: root.bombTutorial
            flightCanvas: root
            height: (boxes.height + boxes.spacing) / root.dimension.y - boxes.spacing
            width: (boxes.width + boxes.spacing) / root.dimension.x - boxes.spacing
        }
    }

    ToggleGroup {
        id: group
        allowSwitchOff: true
    }
    Plate {
        anchors.fill: parent
        color: Theme.walnut
        lip: 8
        radius: 44
        rim: 5
        rimColor: Theme.darkGold
        shadow: 8
    }
    Well {
        anchors.fill: boxes
        anchors.margins: -14
        color: Theme.night
    }
    Grid {
        id: boxes
        anchors.bottomMargin: 38
        anchors.fill: parent
        anchors.margins: 32
        columns: root.dimension.x
        spacing: 16
    }
    Burst {
        id: blast
        art: "events/ember"
        count: 30
        particleSize: 90
        spread: 460
    }
    PointerArea {
        id: blocker
        anchors.fill: parent
        objectName: "gridBlocker"
    }
}
