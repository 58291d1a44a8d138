import QtQuick
import Dornel.Platform
import Dornel.Progression

ChestObjectMapLogic {
    id: root

    readonly property string art: "chests/" + resourceType.replace("Chest", "")
    property string caption

    anchors.fill: parent
    animator: animator
    objectName: resourceType
    visible: false

    Animations {
        id: animator

        signal close
        signal idle
        signal open
        signal show

        onClose: closing.start()
        onIdle: rattling.start()
        onOpen: {
            rattling.stop();
            opening.start();
        }
        onShow: dropping.start()
    }
    Item {
        id: chest
        height: parent.height
        opacity: 0
        transformOrigin: Item.Bottom
        width: parent.width

        Picture {
            anchors.fill: parent
            art: root.art + "_open"

            transform: Scale {
                id: raisedLid
                origin.y: chest.height * 0.48
                yScale: 0
            }
        }
        Picture {
            anchors.fill: parent
            art: root.art + "_lid"

            transform: Scale {
                id: shutLid
                origin.y: chest.height * 0.48
            }
        }
        Picture {
            anchors.fill: parent
            art: root.art + "_body"
        }
    }
    Burst {
        id: sparks
        anchors.centerIn: parent
        count: 22
        fall: -260
        particleSize: 90
        seconds: 1.1
        spread: 520
    }
    ParallelAnimation {
        id: dropping

        NumberAnimation {
            duration: Theme.quick
            property: "opacity"
            target: chest
            to: 1
        }
        NumberAnimation {
            duration: 700
            easing.type: Easing.OutBounce
            from: -800
            property: "y"
            target: chest
            to: 0
        }
    }
    SequentialAnimation {
        id: rattling
        loops: Animation.Infinite

        NumberAnimation {
            duration: 70
            property: "rotation"
            target: chest
            to: -4
        }
        NumberAnimation {
            duration: 110
            property: "rotation"
            target: chest
            to: 4
        }
        NumberAnimation {
            duration: 320
            easing.type: Easing.OutElastic
            property: "rotation"
            target: chest
            to: 0
        }
        PauseAnimation {
            duration: 900
        }
    }
    SequentialAnimation {
        id: opening

        PropertyAction {
            property: "rotation"
            target: chest
            value: 0
        }
        NumberAnimation {
            duration: 260
            property: "scale"
            target: chest
            to: 0.86
        }
        NumberAnimation {
            duration: 110
            property: "yScale"
            target: shutLid
            to: 0
        }
        ScriptAction {
            script: sparks.Play()
        }
        ParallelAnimation {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutBack
                property: "yScale"
                target: raisedLid
                to: 1
            }
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutBack
                property: "scale"
                target: chest
                to: 1
            }
        }
    }
    NumberAnimation {
        id: closing
        duration: Theme.quick
        property: "scale"
        target: chest
        to: 0.6
    }
}
