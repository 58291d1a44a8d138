import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

GridBoxItemLogic {
    id: root

    required property Item flightCanvas
    readonly property var glazes: [Qt.darker(Theme.turquoise, 1.2), Theme.blue, Theme.purple]
    readonly property bool showsScore: played || toggle.isOn

    animator: animator
    bombController: bomb
    diceCountText: diceCount
    gridBoxAnimation: flight
    layerClip: "layer"
    scoreMultiplier: combo
    scoreToggle: toggle
    z: toggle.isOn ? 1 : 0

    // The edge of the next layer shows under this one.
    GridTile {
        anchors.fill: parent
        color: root.glazes[(root.currentLayerIndex + 1) % root.glazes.length]
        visible: root.layersBelow > 0
    }
    ToggleLogic {
        id: toggle
        height: root.height - (root.layersBelow > 0 ? 16 : 0)
        objectName: "choose"
        width: root.width

        Plate {
            anchors.fill: parent
            anchors.margins: -8
            color: Theme.lightGold
            objectName: "highlight"
            radius: 36
            visible: root.highlighted && !root.played

            Pulse on opacity  {
                peak: 0.7
                running: root.highlighted
            }
        }
        GridTile {
            readonly property color glaze: root.glazes[root.currentLayerIndex % root.glazes.length]

            anchors.fill: parent
            color: root.showsScore && root.shownScore === 0 ? Theme.red : root.played ? Theme.parchment : toggle.isOn ? Theme.saffron : root.highlighted ? Qt.lighter(glaze, 1.25) : glaze
            gloss: !root.played
        }
        Item {
            anchors.fill: parent
            anchors.bottomMargin: 8
            anchors.leftMargin: bomb.bombObject.visible ? bomb.width * 0.75 : 0

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: !root.showsScore

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    art: "grid/dice"
                    height: width
                    width: root.width * 0.27
                }
                Label {
                    id: diceCount
                    anchors.verticalCenter: parent.verticalCenter
                    fontSize: Theme.hugeText
                    objectName: "diceCount"
                    weight: Font.Black
                }
            }
            Label {
                anchors.fill: parent
                anchors.margins: 14
                color: root.played ? Theme.ink : Theme.ivory
                fontSize: 68
                objectName: "score"
                text: root.shownScore
                visible: root.showsScore && root.shownScore !== 0
                weight: Font.Black
            }
            Picture {
                anchors.centerIn: parent
                art: "icons/close"
                height: 84
                objectName: "zero"
                visible: root.showsScore && root.shownScore === 0
                width: 84
            }
        }
        BombController {
            id: bomb
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -6
            height: width
            width: Math.min(root.width * 0.45, root.height * 0.8)
            x: 6
        }
        GridBoxAnimation {
            id: flight
            anchors.fill: bomb
            canvas: root.flightCanvas

            bombTween: Component {
                Picture {
                    art: "grid/bomb"
                    height: width
                    width: 2 * bomb.width
                }
            }
        }
        ScoreComboController {
            id: combo
            x: root.width - width + 12
            y: -14
        }
    }
    Animations {
        id: animator

        signal explode
        signal next
        signal punch

        onExplode: tremble.restart()
        onNext: turnOver.restart()
        onPunch: press.restart()
    }
    NumberAnimation {
        id: press
        duration: 200
        easing.type: Easing.OutBack
        from: 0.9
        property: "scale"
        target: root
        to: 1
    }
    SequentialAnimation {
        id: tremble
        loops: 6

        NumberAnimation {
            duration: 30
            property: "rotation"
            target: root
            to: 2.5
        }
        NumberAnimation {
            duration: 60
            property: "rotation"
            target: root
            to: -2.5
        }
        NumberAnimation {
            duration: 30
            property: "rotation"
            target: root
            to: 0
        }
    }
    SequentialAnimation {
        id: turnOver

        NumberAnimation {
            duration: 300
            easing.type: Easing.InBack
            property: "scale"
            target: toggle
            to: root.layersBelow > 0 ? 0 : 0.85
        }
        AnimationMoment {
            animator: animator
            name: "NextLayer"
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            property: "scale"
            target: toggle
            to: 1
        }
    }
}
