import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.DiceGrid

DiceGridUserCardLogic {
    id: root

    property alias color: plate.color
    // The picture is on the left.
    property bool mirrored

    animator: animator
    avatar: avatar
    height: 132
    scoreText: score
    width: 340

    Plate {
        id: plate
        anchors.fill: parent
        color: Theme.lapis
        lip: 6
        rim: 4
        rimColor: Theme.saffron
        shadow: 6
    }
    Avatar {
        id: avatar
        nameText: name
        width: 108
        x: root.mirrored ? 12 : root.width - width - 12
        y: 8
    }
    Label {
        id: name
        fontSize: Theme.tinyText
        height: 46
        objectName: "name"
        width: 196
        x: root.mirrored ? 128 : 16
        y: 10
    }
    Well {
        color: Theme.night
        height: 58
        radius: 20
        width: name.width
        x: name.x
        y: 56

        Label {
            id: score
            anchors.fill: parent
            color: Theme.lightGold
            objectName: "score"
            weight: Font.Black
        }
        Burst {
            id: sparks
            anchors.centerIn: parent
            particleSize: 40
            spread: 130
        }
    }
    Animations {
        id: animator

        signal show

        onShow: gain.restart()
    }
    SequentialAnimation {
        id: gain

        NumberAnimation {
            duration: Theme.quick
            property: "scale"
            target: score
            to: 1.5
        }
        AnimationMoment {
            animator: animator
            name: "UpdateScore"
        }
        ScriptAction {
            script: sparks.Play()
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            property: "scale"
            target: score
            to: 1
        }
    }
}
