import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

PlayerGridRoundItemLogic {
    id: root
    claimHotDiceAnimator: animator
    diceCountText: diceCount
    height: 132
    hotDiceBonusClaimParticle: sparks
    objectName: "roundPanel"
    scoreText: score
    width: 332

    Plate {
        anchors.fill: parent
        color: Theme.parchment
        lip: 6
        rim: 4
        rimColor: Theme.saffron
        shadow: 6
    }
    Label {
        id: score
        color: Theme.ink
        fontSize: Theme.titleText
        height: 70
        objectName: "score"
        weight: Font.Black
        width: 190
        x: 126
        y: 46

        Burst {
            id: sparks
            anchors.centerIn: parent
            spread: 150
        }
    }
    // Above the score, whose stars fly behind it.
    Label {
        color: Theme.fadedInk
        fontSize: Theme.tinyText
        height: 46
        objectName: "caption"
        text: "امتیاز این دور"
        width: score.width
        x: score.x
        y: 8
    }
    Well {
        color: Theme.tile
        height: 102
        radius: 22
        width: 104
        x: 14
        y: 12

        Picture {
            art: "grid/dice"
            height: 44
            width: parent.width
            y: 6
        }
        Label {
            id: diceCount
            height: 56
            objectName: "diceCount"
            weight: Font.Black
            width: parent.width
            y: 46
        }
    }
    Row {
        anchors.horizontalCenter: score.horizontalCenter
        spacing: 6
        y: root.height - 26

        Mark {
            art: "powerups/extra_dice"
            objectName: "extraDiceMark"
            visible: root.extraDice
        }
        Mark {
            art: "powerups/untumbik"
            objectName: "untumbikMark"
            visible: root.untumbikMark
        }
        Mark {
            art: "powerups/reset_round"
            objectName: "resetRoundMark"
            visible: root.resetRound
        }
    }
    Animations {
        id: animator

        signal show

        onShow: claim.restart()
    }
    SequentialAnimation {
        id: claim

        NumberAnimation {
            duration: Theme.normal
            property: "scale"
            target: score
            to: 1.4
        }
        AnimationMoment {
            animator: animator
            name: "AddBonusToScore"
        }
        NumberAnimation {
            duration: Theme.normal
            property: "scale"
            target: score
            to: 1
        }
    }

    component Mark: Picture {
        height: 46
        width: 46
    }
}
